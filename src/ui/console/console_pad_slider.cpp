/*
 * Moves a slider in steps of one from the horizontal direction event, at a limited rate. Listening
 * and being active are separate: under gamepad control a switched-off pad may be subscribed, and
 * OnNavigate then drops the values. Device changes, enabling and switching meet in AddListener and
 * RemoveListener, whose flag prevents a double subscription.
 */
#include "ui/console/console_pad_slider.h"

#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "ui/framework/console_ui_manager.h"

namespace ui {

using core::GameMode_EventManager;

void ConsolePadSlider::awake() {
    // A slider assigned beforehand wins over the one on the pad's own object.
    if (!_slider) _slider = engine::Ref<engine::ui::Slider>(getComponent<engine::ui::Slider>());
    if (!_slider) {
        engine::Log::error("No slider is selected");
        setEnabled(false);
    }
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadSlider::OnDeviceChanged);
}

void ConsolePadSlider::onDestroy() {
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &ConsolePadSlider::OnDeviceChanged);
    RemoveListener();
}

bool ConsolePadSlider::IsConsolePadActive() const {
    return ConsolePad::IsConsolePadActive() || IsHighPriority();
}

void ConsolePadSlider::SetConsolePadActive(bool value) {
    if (value == ConsolePad::IsConsolePadActive()) return;
    ConsolePad::SetConsolePadActive(value);
    if (value)
        AddListener();
    else
        RemoveListener();
}

void ConsolePadSlider::onEnable() {
    ConsolePad::onEnable();
    input::InputDeviceChangedEvent event;
    OnDeviceChanged(event);
}

void ConsolePadSlider::onDisable() {
    RemoveListener();
    ConsolePad::onDisable();
}

void ConsolePadSlider::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (input::InputEventManager::IsGamePadControlled())
        AddListener();
    else
        RemoveListener();
}

void ConsolePadSlider::AddListener() {
    if (_isListening) return;
    _isListening = true;
    input::InputEventManager::OnDirectionalHorizontal.add(
        input::InputCallback<float>::of(this, &ConsolePadSlider::OnNavigate));
}

void ConsolePadSlider::RemoveListener() {
    if (!_isListening) return;
    _isListening = false;
    input::InputEventManager::OnDirectionalHorizontal.remove(
        input::InputCallback<float>::of(this, &ConsolePadSlider::OnNavigate));
}

void ConsolePadSlider::OnNavigate(float value) {
    if (!IsConsolePadActive() || !ConsoleUIManager::Instance()->IsAvailable(this)) return;
    engine::ui::Slider* slider = _slider.get();
    if (!slider) {
        // Without a slider the pad unsubscribes itself, so later events no longer reach it until
        // AddListener runs again.
        RemoveListener();
        return;
    }
    float now = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (std::fabs(now - _lastTime) <= kStepInterval) return;
    // Stamped before the slider is tested, so an event that meets a disabled slider or gives a
    // zero step also starts a new interval.
    _lastTime = now;
    if (!slider->isActiveAndEnabled() || !slider->interactable()) return;
    constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
    // Only the sign counts, not how far the stick is pushed: 0.2 gives +1, -0.7 gives -1 and 0
    // gives 0. A slider at 3 receiving 0.2 is therefore asked for 4.
    float step = value > kEpsilon ? 1.0f : (value < -kEpsilon ? -1.0f : 0.0f);
    slider->setValue(slider->value() + step);
}

}  // namespace ui
