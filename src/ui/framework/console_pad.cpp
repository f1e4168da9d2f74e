/*
 * Lets a closable pad answer Back by raising its close event, unless something inside it has the
 * better claim. The subscription follows the enabled state. OnBack then runs through its checks
 * from the pad's own right to act down to open child pads, dropdowns and focused fields, and the
 * first one that objects ends the call.
 */
#include "ui/framework/console_pad.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "input/input_event_manager.h"
#include "ui/framework/console_ui_manager.h"

namespace ui {

namespace {

input::InputCallback<> backOf(ConsolePad* pad) {
    return input::InputCallback<>::of(pad, &ConsolePad::OnBack);
}

// Where the failing close event was raised: the pad's object and its parents.
std::string traceOf(const ConsolePad& pad) {
    std::string path;
    for (const engine::Transform* t = &pad.transform(); t; t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return "  at ConsolePad.OnBack on " + path;
}

}  // namespace

void ConsolePad::onEnable() {
    // onDisable reads this flag again, so it must not change while the pad is enabled, or the
    // listener would stay registered.
    if (_isClosable) input::InputEventManager::OnBack.add(backOf(this));
}

void ConsolePad::onDisable() {
    if (_isClosable) input::InputEventManager::OnBack.remove(backOf(this));
}

void ConsolePad::OnBack() {
    ConsoleUIManager* manager = ConsoleUIManager::Instance();
    if (!IsConsolePadActive() || !manager || !manager->IsAvailable(this)) return;

    // An open closable pad inside this one handles Back itself. The first pad found is the
    // first one on this object.
    std::vector<ConsolePad*> pads = gameObject().getComponentsInChildren<ConsolePad>();
    for (size_t i = 1; i < pads.size(); ++i)
        if (pads[i]->IsClosable() && pads[i]->IsConsolePadActive()) return;

    for (engine::ui::Dropdown* dropdown :
         gameObject().getComponentsInChildren<engine::ui::Dropdown>())
        if (dropdown->isActiveAndEnabled() && dropdown->isExpanded()) return;

    for (engine::ui::InputField* field :
         gameObject().getComponentsInChildren<engine::ui::InputField>())
        if (field->isActiveAndEnabled() && field->isFocused()) {
            // This Back only ends the editing; with the focus gone, a later one can reach the
            // close event.
            engine::Log::info("InputField is opened so it must be deactivated");
            field->deactivateInputField();
            return;
        }

    // An exception from a close listener is logged with the pad's object path, such as
    // Root/Panel/Pad, and does not travel on into the input dispatch.
    try {
        _eventClose.invoke();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Pressed Back :: ") + e.what() + "\n" + traceOf(*this));
    } catch (...) {
        engine::Log::error("Pressed Back :: unknown exception\n" + traceOf(*this));
    }
}

}  // namespace ui
