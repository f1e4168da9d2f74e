/*
 * Runs two separate mechanisms over one screen button. A subscription to the shortcut event turns
 * a press into a click and follows the pad's active state, while a routine tests the focus frame
 * by frame to show or hide the glyph and marker and follows the input device. _watching and
 * _checkingFocus describe that routine and are reset together. The device listener is held from
 * awake to onDestroy, so changes are heard while the pad is disabled too.
 */
#include "ui/console/console_pad_remarkable_shortcuts.h"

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

void ConsolePadRemarkableShortcuts::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadRemarkableShortcuts::OnDeviceChanged);
}

void ConsolePadRemarkableShortcuts::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadRemarkableShortcuts::OnDeviceChanged);
    // Covers a pad that is still subscribed at this point, since onDisable unsubscribes only when
    // a gamepad is in control and the pad is active.
    RemoveListeners();
}

bool ConsolePadRemarkableShortcuts::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadRemarkableShortcuts::SetConsolePadActive(bool value) {
    // Compares with the base flag, not the override. A high priority pad whose flag is off already
    // reports active, and comparing with that would make switching it on return early without
    // listeners.
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (!value || !gameObject().activeInHierarchy())
        RemoveListeners();
    else
        console_pad::atEndOfFrame(*this, [this] { AddListeners(); });
}

void ConsolePadRemarkableShortcuts::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
    // Makes up for SetConsolePadActive, which adds no listeners while the object is inactive. If
    // both queue a call, the second finds _isListening set and does nothing.
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive() &&
        gameObject().activeInHierarchy())
        console_pad::atEndOfFrame(*this, [this] { AddListeners(); });
}

void ConsolePadRemarkableShortcuts::onDisable() {
    // The engine stops the focus watch with the component; its handle goes with it.
    forgetWatch();
    if (input::InputEventManager::IsGamePadControlled() && IsConsolePadActive()) RemoveListeners();
    ConsolePad::onDisable();
}

void ConsolePadRemarkableShortcuts::ActivateImageListeners(bool active) {
    if (active)
        StartCheckingFocus();
    else
        StopCheckingFocus();
}

void ConsolePadRemarkableShortcuts::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    // Kept so that removal goes to the event actually subscribed to, even if _buttonShortcut is
    // changed meanwhile.
    _subscribed = console_pad::shortcutEvent(_buttonShortcut);
    if (_subscribed)
        _subscribed->add(
            input::InputCallback<>::of(this, &ConsolePadRemarkableShortcuts::OnButtonPressed));
}

void ConsolePadRemarkableShortcuts::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    if (_subscribed)
        _subscribed->remove(
            input::InputCallback<>::of(this, &ConsolePadRemarkableShortcuts::OnButtonPressed));
    _subscribed = nullptr;
}

void ConsolePadRemarkableShortcuts::OnButtonPressed() {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    // Tested at the press, because the button may have become unusable since the subscription was
    // made.
    engine::ui::Button* button = _buttonListener.get();
    if (!console_pad::isUsable(button)) return;
    console_pad::raiseClick(*button);
}

void ConsolePadRemarkableShortcuts::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled())
        StartCheckingFocus();
    else
        StopCheckingFocus();
}

void ConsolePadRemarkableShortcuts::StartCheckingFocus() {
    // Ending any earlier watch first keeps a single routine running and starts from hidden images.
    StopCheckingFocus();
    if (!gameObject().activeInHierarchy() || !enabled()) return;
    // The watch may end in its first step, before its handle is known.
    _watching = true;
    engine::RoutineHandle handle = startRoutine(CheckingFocus());
    // With no _buttonListener the routine finishes inside startRoutine and forgetWatch has already
    // cleared _watching. Storing the handle then would leave _checkingFocus naming a finished
    // routine.
    if (_watching) _checkingFocus = handle;
}

void ConsolePadRemarkableShortcuts::StopCheckingFocus() {
    if (_checkingFocus) stopRoutine(_checkingFocus);
    _checkingFocus = 0;
    _watching = false;
    ShowImages(false);
}

engine::Routine ConsolePadRemarkableShortcuts::CheckingFocus() {
    if (!_buttonListener) {
        // The routine is about to end by itself, so it only drops its handle and does not ask the
        // engine to stop it.
        forgetWatch();
        co_return;
    }
    while (true) {
        if (!enabled() || !input::InputEventManager::IsGamePadControlled()) {
            forgetWatch();
            co_return;
        }
        // Fetched anew in each pass, because the button may disappear while the routine waits for
        // the end of the frame.
        engine::ui::Button* button = _buttonListener.get();
        ShowImages(button && console_pad::holdsFocus(&button->gameObject()));
        co_await engine::endOfFrame();
    }
}

void ConsolePadRemarkableShortcuts::forgetWatch() {
    _checkingFocus = 0;
    _watching = false;
}

void ConsolePadRemarkableShortcuts::ShowImages(bool show) {
    if (engine::ui::Image* image = _buttonGamePadImage.get()) {
        image->setEnabled(show);
        // The sprite is looked up whenever the image is shown, so a changed glyph appears on the
        // next pass. Without a screen manager or a sprite, the previous picture stays.
        if (image->enabled() && currentScreenManager())
            if (auto sprite = GameMode_GUIManager::GetButtonSprite(_buttonShortcut))
                image->sprite = sprite;
    }
    if (engine::GameObject* marker = _marker.get()) marker->setActive(show);
}

}  // namespace ui
