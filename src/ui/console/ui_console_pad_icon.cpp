/*
 * Finds its image in awake, sets the first state in start and then follows input device changes
 * until onDestroy. The subscription does not depend on the object being active, so an icon that
 * hides its own object can be shown again.
 */
#include "ui/console/ui_console_pad_icon.h"

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

void UIConsolePadIcon::awake() {
    if (!_icon) _icon = engine::Ref<engine::ui::Image>(getComponent<engine::ui::Image>());
    if (!_icon) {
        engine::Log::error("No icon is found in " + gameObject().name() +
                           ". This behaviour UIConsolePadIcon will be deactivated");
        // _subscribed is still false here, so onDestroy has no listener to remove.
        setEnabled(false);
        return;
    }
    _subscribed = true;
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIConsolePadIcon::OnDeviceChanged);
}

void UIConsolePadIcon::start() {
    // Events report changes only, so the initial state is applied by hand; the handler reads
    // InputEventManager and not the event.
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void UIConsolePadIcon::onDestroy() {
    if (_subscribed)
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIConsolePadIcon::OnDeviceChanged);
}

void UIConsolePadIcon::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    bool gamepad = input::InputEventManager::IsGamePadControlled();
    engine::ui::Image* icon = _icon.get();
    if (icon) icon->gameObject().setActive(gamepad);
    if (!gamepad) return;
    // The image has already been shown, so without a manager it keeps its present sprite until the
    // next device change.
    if (!currentScreenManager()) {
        engine::Log::warning("GameMode_GUIManager is not initialized yet for " +
                             gameObject().name());
        return;
    }
    if (icon) icon->sprite = GameMode_GUIManager::GetButtonSprite(_key);
}

}  // namespace ui
