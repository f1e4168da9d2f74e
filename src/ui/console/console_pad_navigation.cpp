/*
 * Remembers the navigation settings of the selectables this pad owns and swaps them between mode
 * None and the remembered value. Switching the pad and changing the device both end in
 * SetNavigationActive, which first picks up selectables added since the last call. Both callers
 * ask for active navigation when no gamepad is in control, whatever the pad's own flag says.
 */
#include "ui/console/console_pad_navigation.h"

#include <algorithm>

#include "base/events/event_manager.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

bool ConsolePadNavigation::owns(const engine::ui::Selectable& control) const {
    // The nearest navigation pad above the control (or on its object) owns it; other pads are
    // passed over.
    for (const engine::Transform* t = &control.transform(); t; t = t->parent())
        for (ConsolePad* pad : t->gameObject().getComponents<ConsolePad>()) {
            // The identity test must come first: this pad is itself a ConsolePadNavigation and
            // would otherwise be refused by the next line.
            if (pad == this) return true;
            if (dynamic_cast<ConsolePadNavigation*>(pad)) return false;
        }
    return false;
}

void ConsolePadNavigation::recordNewSelectables() {
    for (engine::ui::Selectable* control :
         gameObject().getComponentsInChildren<engine::ui::Selectable>()) {
        bool known =
            std::any_of(_selectables.begin(), _selectables.end(),
                        [control](const SelectableStatus& s) { return s.Target == control; });
        // A known control keeps its first record. Recording it again while switched off would
        // store mode None as its own setting and lose the real one.
        if (!known && owns(*control))
            _selectables.push_back(SelectableStatus{control, control->navigation});
    }
}

void ConsolePadNavigation::SetNavigationActive(bool activateNavigation, bool forceFirstSelected) {
    recordNewSelectables();
    for (const SelectableStatus& status : _selectables) {
        engine::ui::Selectable* control = status.Target.get();
        // An entry whose control is gone stays in the list and is passed over.
        if (!control) continue;
        control->navigation = activateNavigation
                                  ? status.Navigation
                                  : engine::ui::Navigation{engine::ui::Navigation::Mode::None};
    }
    if (activateNavigation && forceFirstSelected && FirstSelected)
        if (GameMode_GUIManager* screens = currentScreenManager())
            screens->SetFocus(&FirstSelected->gameObject());
}

void ConsolePadNavigation::SetConsolePadActive(bool active) {
    _isConsolePadActive = active;
    // The final true lets FirstSelected take the focus if navigation ends up on. OnDeviceChanged
    // passes false and so leaves the focus alone.
    SetNavigationActive(
        input::InputEventManager::IsGamePadControlled() ? _isConsolePadActive : true, true);
}

void ConsolePadNavigation::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    SetNavigationActive(
        input::InputEventManager::IsGamePadControlled() ? IsConsolePadActive() : true, false);
}

void ConsolePadNavigation::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadNavigation::OnDeviceChanged);
}

void ConsolePadNavigation::onEnable() {
    ConsolePad::onEnable();
    // A blank event is enough, since the handler reads the device from InputEventManager and
    // ignores its argument.
    input::InputDeviceChangedEvent now;
    OnDeviceChanged(now);
}

void ConsolePadNavigation::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadNavigation::OnDeviceChanged);
}

}  // namespace ui
