/*
 * Samples the signed horizontal value of the navigate event and clicks one of two buttons by its
 * sign. Enabling, activation and device changes all end in the same subscribe and unsubscribe
 * pair, which `_isListening` keeps from subscribing twice. Being subscribed is not enough for a
 * click: each event is checked again for the active state and the group rules.
 */
#include "ui/console/console_pad_directional_buttons.h"

#include <limits>

#include "base/events/event_manager.h"
#include "engine/core/time.h"
#include "engine/ui/selectable.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/console/box_group_rules.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

input::InputCallback<float, float, float, float> navigateOf(ConsolePadDirectionalButtons* pad) {
    return input::InputCallback<float, float, float, float>::of(
        pad, &ConsolePadDirectionalButtons::OnNavigate);
}

void click(const engine::Ref<engine::ui::Button>& button) {
    if (button) button->onClick.invoke();
}

}  // namespace

void ConsolePadDirectionalButtons::SetConsolePadActive(bool active) {
    if (active == _isConsolePadActive) return;
    _isConsolePadActive = active;
    if (active)
        AddListeners();
    else
        RemoveListeners();
}

void ConsolePadDirectionalButtons::AddListeners() {
    if (_isListening) return;
    _isListening = true;
    input::InputEventManager::OnNavigateLeft.add(navigateOf(this));
}

void ConsolePadDirectionalButtons::RemoveListeners() {
    if (!_isListening) return;
    _isListening = false;
    input::InputEventManager::OnNavigateLeft.remove(navigateOf(this));
}

// The fourth value carries both directions, positive for right and negative for left.
void ConsolePadDirectionalButtons::OnNavigate(float, float, float, float right) {
    if (!IsConsolePadActive() || !box_group::available(this)) return;
    double now = engine::Time::realtimeSinceStartup();
    // The window restarts on every accepted sample, a centred stick included, because the time is
    // stored before the value is read. A neutral sample at 10.00 s makes a push at 10.10 s go
    // unseen, while one at 10.20 s clicks.
    if (!(now - _lastTime > kSampleWindow)) return;
    _lastTime = now;
    // There is no dead zone here: anything beyond the smallest float counts as a push.
    constexpr float smallest = std::numeric_limits<float>::denorm_min();
    if (right > smallest)
        click(_rightButton);
    else if (right < -smallest)
        click(_leftButton);
}

void ConsolePadDirectionalButtons::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled())
        AddListeners();
    else
        RemoveListeners();
}

void ConsolePadDirectionalButtons::awake() {
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadDirectionalButtons::OnDeviceChanged);
}

void ConsolePadDirectionalButtons::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent now;
    OnDeviceChanged(now);
}

void ConsolePadDirectionalButtons::onDisable() {
    RemoveListeners();
    ConsolePad::onDisable();
}

void ConsolePadDirectionalButtons::onDestroy() {
    RemoveListeners();
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadDirectionalButtons::OnDeviceChanged);
}

}  // namespace ui
