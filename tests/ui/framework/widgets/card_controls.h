#pragma once

// A card built from its layout on a canvas, with the keyboard and the pads wired as in the
// game: Tab and Return through the event system's input module, the pads' shortcut events.

#include <string>
#include <vector>

#include "../../../support/ui_input.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/console_pad_shortcuts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace cards {

// Expands the layout on a new full-screen canvas and returns the layout's own component.
template <class Widget, class Layout>
Widget* build(const Layout& layout) {
    auto* canvasObject = engine::GameObject::create("Card Canvas");
    canvasObject->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvasObject).stretch();
    engine::GameObject& root = toolkit::expand(layout, *canvasObject);
    return root.getComponent<Widget>();
}

using ui_input::press;
using ui_input::useKeyboard;

// The names of the objects Tab walks to, `count` presses.
inline std::vector<std::string> tabWalk(int count) {
    std::vector<std::string> walked;
    for (int i = 0; i < count; ++i) {
        press(engine::KeyCode::Tab);
        engine::GameObject* selected =
            engine::ui::EventSystem::current()->currentSelectedGameObject();
        walked.push_back(selected ? selected->name() : "");
    }
    return walked;
}

// Tabs until the object of that name holds the focus; false when `most` presses do not get there.
inline bool tabTo(const std::string& name, int most = 12) {
    for (int i = 0; i < most; ++i)
        if (tabWalk(1).front() == name) return true;
    return false;
}

// Gamepad control on or off, told to every listener; the dispatcher itself stays still, so
// only the pad events a test raises reach the pads.
inline void useGamepad(bool on) {
    engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                          input::InputEventManager::buildPersistentObject);
    input::InputEventManager* dispatcher = input::InputEventManager::Instance();
    if (!dispatcher) return;
    dispatcher->setEnabled(false);
    input::InputEventManager::SetGamePadControlled(on);
    dispatcher->UpdateInputDeviceControlled(on);
}

// Switches on the pads of the card, as the box of the screen holding it does when selected.
inline void switchOnPads(engine::Component& card) {
    for (auto* pad : card.gameObject().getComponentsInChildren<ui::ConsolePadShortcuts>(true))
        pad->SetConsolePadActive(true);
    engine::Runtime::get().frame();
}

}  // namespace cards
