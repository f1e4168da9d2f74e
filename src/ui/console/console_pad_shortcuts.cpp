/*
 * Ties a shortcut event to a screen button and lets the input device decide whether the pad's own
 * object is active. The device listener is held from awake to onDestroy, because a hidden object
 * must still hear the change that shows it again. The shortcut subscription is separate: it is
 * added at the end of a frame after enabling or switching on, and guarded by _isListening. Each
 * press is checked again in OnButtonPressed before it becomes a click.
 */
#include "ui/console/console_pad_shortcuts.h"

#include "base/events/event_manager.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/pad_support.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

void ConsolePadShortcuts::awake() {
    buttonImage = engine::Ref<engine::ui::Image>(
        gameObject().getComponentInChildren<engine::ui::Image>(true));
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadShortcuts::OnDeviceChanged);
}

void ConsolePadShortcuts::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadShortcuts::OnDeviceChanged);
    // A press must never reach a pad that no longer exists.
    RemoveListener();
}

bool ConsolePadShortcuts::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadShortcuts::SetConsolePadActive(bool value) {
    // The base flag is compared because the override also counts high priority; a high priority
    // pad can thus still have its flag switched on and its listener added.
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (!value || !gameObject().activeInHierarchy())
        RemoveListener();
    else
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
}

void ConsolePadShortcuts::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
    // Asked after OnDeviceChanged, which may just have deactivated this object.
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive() &&
        gameObject().activeInHierarchy())
        console_pad::atEndOfFrame(*this, [this] { AddListener(); });
}

void ConsolePadShortcuts::onDisable() {
    // Under pointer control the pad stays subscribed while its object is hidden.
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive()) RemoveListener();
    ConsolePad::onDisable();
}

void ConsolePadShortcuts::AddListener() {
    if (_isListening) return;
    // The flag is set even if no event exists for the shortcut. _subscribed is then null, and
    // RemoveListener merely resets the flag.
    _isListening = true;
    _subscribed = console_pad::shortcutEvent(buttonShortcut);
    if (_subscribed)
        _subscribed->add(input::InputCallback<>::of(this, &ConsolePadShortcuts::OnButtonPressed));
}

void ConsolePadShortcuts::RemoveListener() {
    if (!_isListening) return;
    _isListening = false;
    if (_subscribed)
        _subscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadShortcuts::OnButtonPressed));
    _subscribed = nullptr;
}

void ConsolePadShortcuts::OnButtonPressed() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    engine::ui::Button* button = buttonListener.get();
    if (!console_pad::isUsable(button)) return;
    console_pad::raiseClick(*button);
}

void ConsolePadShortcuts::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled()) {
        // The sprite is set before the object is activated, so it does not appear with an outdated
        // glyph when a new one is available.
        OnbuttonChangeImage();
        gameObject().setActive(true);
    } else {
        gameObject().setActive(false);
    }
}

void ConsolePadShortcuts::OnbuttonChangeImage() {
    // With no current screen manager the glyph is left alone until the next device change or
    // enabling.
    if (!currentScreenManager()) return;
    auto sprite = GameMode_GUIManager::GetButtonSprite(buttonShortcut);
    if (sprite && buttonImage) buttonImage->sprite = sprite;
}

}  // namespace ui
