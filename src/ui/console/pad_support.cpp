/*
 * Maps shortcuts to static input events and wraps small queries and actions on controls, focus and
 * routines. The functions keep no state of their own; the pointer queries answer false for null.
 */
#include "ui/console/pad_support.h"

#include "base/util/utils.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace console_pad {

input::StaticEvent<>* shortcutEvent(input::ButtonsShortcuts shortcut) {
    switch (shortcut) {
        case input::ButtonsShortcuts::Gui_Aceptar:
            return &input::InputEventManager::OnAceptar;
        case input::ButtonsShortcuts::Gui_Continue:
            return &input::InputEventManager::OnContinue;
        case input::ButtonsShortcuts::Gui_Action_01:
            return &input::InputEventManager::OnAction01;
        case input::ButtonsShortcuts::Gui_Action_02:
            return &input::InputEventManager::OnAction02;
        case input::ButtonsShortcuts::Gui_Back:
            return &input::InputEventManager::OnBack;
        case input::ButtonsShortcuts::Gui_L:
            return &input::InputEventManager::OnJoystickLButton;
        case input::ButtonsShortcuts::Gui_R:
            return &input::InputEventManager::OnJoystickRButton;
    }
    // Reached by a value outside the cases above, so a caller has to test the result before
    // subscribing.
    return nullptr;
}

bool isActiveAndEnabled(const engine::ui::Selectable* control) {
    return control && control->isActiveAndEnabled();
}

bool isUsable(const engine::ui::Selectable* control) {
    return isActiveAndEnabled(control) && control->interactable();
}

// Does not test whether the button is usable; isUsable answers that separately.
void raiseClick(engine::ui::Button& button) {
    button.onClick.invoke();
}

// Sets the explicit mode on the lower control alone. The upper one gets its mode when it is itself
// passed as `below`, so a column is built from the top, starting with a call that has null above.
void chainBelow(engine::ui::Selectable* above, engine::ui::Selectable& below) {
    below.navigation.mode = engine::ui::Navigation::Mode::Explicit;
    if (!above) return;
    below.navigation.selectOnUp = engine::Ref<engine::ui::Selectable>(above);
    above->navigation.selectOnDown = engine::Ref<engine::ui::Selectable>(&below);
}

void atEndOfFrame(engine::Component& owner, std::function<void()> action) {
    // A disabled component's routines are dropped anyway.
    if (!owner.isActiveAndEnabled()) return;
    // The delay of 0 leaves the action to the routine instead of calling it here, so the caller's
    // remaining statements are not preceded by a direct call.
    owner.startRoutine(core::Utils::DelayedFunction(std::move(action), 0));
}

bool holdsFocus(const engine::GameObject* object) {
    ui::GameMode_GUIManager* manager = ui::currentScreenManager();
    return manager && object && manager->IsFocus(object);
}

}  // namespace console_pad
