/*
 * Steps an index through a list of buttons on each press of one pad button, clicks the entry it
 * reaches and redraws the glyphs. The index is shared by the press handler, `UpdateIndex` and the
 * glyph pass, which hides the glyph of the current entry. Device changes, enabling and activation
 * drive the subscription and the glyphs together.
 */
#include "ui/console/console_pad_multiple_shortcuts.h"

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

void ConsolePadMultipleShortcuts::awake() {
    // Taken as it is: a press from a position outside the ring lands on 0.
    _index = _firstSelected;
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadMultipleShortcuts::OnDeviceChanged);
}

void ConsolePadMultipleShortcuts::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadMultipleShortcuts::OnDeviceChanged);
    RemoveListeners();
}

bool ConsolePadMultipleShortcuts::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadMultipleShortcuts::SetConsolePadActive(bool value) {
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (value) {
        AddListeners();
        UpdateButtonImages(true);
    } else {
        RemoveListeners();
        UpdateButtonImages(false);
    }
}

void ConsolePadMultipleShortcuts::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void ConsolePadMultipleShortcuts::onDisable() {
    RemoveListeners();
    ConsolePad::onDisable();
}

// Sets the position without a click or a glyph update, so a caller that needs the icons to follow
// calls `UpdateButtonImages` as well.
void ConsolePadMultipleShortcuts::UpdateIndex(int newIndex) {
    bool inRing = newIndex >= 0 && newIndex < static_cast<int>(_listeners.size());
    _index = inRing ? newIndex : 0;
}

void ConsolePadMultipleShortcuts::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    // The event is kept so that removal goes to the same one even if `buttonShortcut` changes
    // meanwhile. A null event still leaves the pad marked as listening.
    _subscribed = console_pad::shortcutEvent(buttonShortcut);
    if (_subscribed)
        _subscribed->add(
            input::InputCallback<>::of(this, &ConsolePadMultipleShortcuts::OnButtonPressed));
}

void ConsolePadMultipleShortcuts::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    if (_subscribed)
        _subscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadMultipleShortcuts::OnButtonPressed));
    _subscribed = nullptr;
}

// Without a sprite for the button, the icons are switched off whatever `active` says.
void ConsolePadMultipleShortcuts::UpdateButtonImages(bool active) {
    auto sprite = GameMode_GUIManager::GetButtonSprite(buttonShortcut);
    for (size_t i = 0; i < _listeners.size(); ++i) {
        engine::ui::Image* icon = _listeners[i].Icon.get();
        if (!icon) continue;
        if (sprite) icon->sprite = sprite;
        icon->gameObject().setActive(active && sprite && static_cast<int>(i) != _index);
    }
}

void ConsolePadMultipleShortcuts::OnButtonPressed() {
    // Activation subscribes without looking at the device, so the device is checked here.
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this) ||
        !input::InputEventManager::IsGamePadControlled())
        return;
    // An empty ring has nothing to step to.
    if (_listeners.empty()) return;
    // In a ring of three, 1 goes to 2, and 2 goes to 3, which wraps to 0. An entry without a
    // button still becomes the current one, just without a click.
    ++_index;
    if (_index < 0 || _index >= static_cast<int>(_listeners.size())) _index = 0;
    if (engine::ui::Button* button = _listeners[static_cast<size_t>(_index)].Button.get())
        console_pad::raiseClick(*button);
    UpdateButtonImages(true);
}

void ConsolePadMultipleShortcuts::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled()) {
        UpdateButtonImages(true);
        AddListeners();
    } else {
        UpdateButtonImages(false);
        RemoveListeners();
    }
}

}  // namespace ui
