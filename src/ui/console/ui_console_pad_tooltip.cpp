/*
 * Keeps tooltip objects in step with the selection of their pad boxes while a gamepad is in use,
 * and with the pointer while it is over the component. The device-change subscription lasts from
 * awake to onDestroy, while the box listeners come and go with enabling and with the input device.
 * _isAddedListeners ties those paths together, so that several of them can ask for the same state
 * without adding or removing twice.
 */
#include "ui/console/ui_console_pad_tooltip.h"

#include "base/events/event_manager.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/console_pad_box_shortcuts.h"

namespace ui {

using core::GameMode_EventManager;

void UIConsolePadTooltip::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIConsolePadTooltip::OnDeviceChanged);
}

void UIConsolePadTooltip::onDestroy() {
    RemoveConsolePadListeners();
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIConsolePadTooltip::OnDeviceChanged);
}

void UIConsolePadTooltip::onEnable() {
    if (input::InputEventManager::IsGamePadControlled()) AddConsolePadListeners();
}

void UIConsolePadTooltip::onDisable() {
    if (input::InputEventManager::IsGamePadControlled()) RemoveConsolePadListeners();
}

void UIConsolePadTooltip::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled())
        AddConsolePadListeners();
    else
        RemoveConsolePadListeners();
}

void UIConsolePadTooltip::AddConsolePadListeners() {
    // onEnable and a device change can both get here; without this guard a second call would add
    // the handler to each box again.
    if (_isAddedListeners) return;
    _isAddedListeners = true;
    for (UITooltip& entry : _tooltips) {
        ConsolePadBoxShortcuts* box = entry.ConsolePad.get();
        engine::GameObject* tooltip = entry.Tooltip.get();
        if (!box || !tooltip) continue;
        // The callback reports later changes, so the present selection is applied by hand first.
        tooltip->setActive(box->IsSelectedBox());
        entry.listening.add(box->OnUpdateSelectedBox,
                            [self = engine::Ref<UIConsolePadTooltip>(this)](bool show) {
                                if (self) self->ShowTooltips(show);
                            });
    }
}

void UIConsolePadTooltip::RemoveConsolePadListeners() {
    if (!_isAddedListeners) return;
    _isAddedListeners = false;
    for (UITooltip& entry : _tooltips)
        if (ConsolePadBoxShortcuts* box = entry.ConsolePad.get())
            entry.listening.remove(box->OnUpdateSelectedBox);
}

void UIConsolePadTooltip::ShowTooltips(bool show) {
    for (const UITooltip& entry : _tooltips)
        if (engine::GameObject* tooltip = entry.Tooltip.get()) tooltip->setActive(show);
}

void UIConsolePadTooltip::onPointerEnter(engine::ui::PointerEventData&) {
    ShowTooltips(true);
}

void UIConsolePadTooltip::onPointerExit(engine::ui::PointerEventData&) {
    ShowTooltips(false);
}

}  // namespace ui
