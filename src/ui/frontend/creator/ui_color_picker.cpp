/*
 * Edits one colour with the pointer or with both gamepad sticks and reports it through callbacks.
 * Show only stores the start colour and the callbacks, so it has to be called before FillData puts
 * them to use. The slider positions are this class's own copy of the control's state, moved by the
 * stick handlers and pushed back to the control. AfterOpen attaches the input listeners, and
 * CloseScreen and onDestroy both detach them.
 */
#include "ui/frontend/creator/ui_color_picker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/events/event_manager.h"
#include "engine/core/time.h"
#include "input/input_event_manager.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;

namespace {

using Navigate = input::InputCallback<float, float, float, float>;

float unit(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}

// The limit is the smallest positive normal float, about 1.2e-38, so practically any deflection
// counts and no dead zone is applied here.
bool moved(float axis) {
    return std::fabs(axis) > std::numeric_limits<float>::min();
}

// The speed reaches its maximum within one frame of a held stick and drops at once without.
float speedFor(bool held, float current, float low, float high, float dt) {
    if (!held) return 0;
    // With low 0.5, high 2 and dt 0.016, the step is 1.5 / 0.016 = 93.75, which is clamped to 2.
    // The floor under dt avoids a division by zero in a frame without elapsed time, and low must
    // not exceed high for std::clamp.
    return std::clamp(current + (high - low) / std::max(dt, 1e-6f), low, high);
}

}  // namespace

void UIColorPicker::Show(engine::Color startcolor, OnButtonPressed acceptCallback,
                         OnColorChanged changeCallback) {
    _startcolor = startcolor;
    _acceptCallback = std::move(acceptCallback);
    _changeCallback = std::move(changeCallback);
}

void UIColorPicker::FillData() {
    // The focus is remembered here because AfterOpen moves it to the accept button; OnButtonAccept
    // gives it back.
    if (GameMode_GUIManager* manager = UI::Get()) setPreviousFocus(manager->GetFocus());
    if (engine::ui::Button* accept = acceptButton.get()) {
        accept->onClick.removeAllListeners();
        accept->onClick.addListener(this, &UIColorPicker::OnButtonAccept);
    }
    if (!colorPickerControl)
        colorPickerControl = engine::Ref<engine::ui::HsvColorPicker>(
            gameObject().getComponentInChildren<engine::ui::HsvColorPicker>(true));
    engine::ui::HsvColorPicker* control = colorPickerControl.get();
    if (!control) return;
    control->setColor(_startcolor);
    // Bound after the start colour, so setting it reports nothing; bound once.
    if (changeListener_ < 0)
        changeListener_ = control->onValueChanged.addListener(
            [this](engine::Color color) { reportChange(color); });
    // Takes the handle positions from the control, so the first stick movement continues from the
    // start colour instead of jumping.
    engine::Vec2 box = control->boxPosition();
    SliderXPosition = box.x;
    SliderYPosition = box.y;
    RightSliderYPos = control->hue();
}

// Looks up the callback at the time of the change, so the listener bound once also serves a
// callback given by a later Show.
void UIColorPicker::reportChange(engine::Color color) {
    if (_changeCallback) _changeCallback(color);
}

void UIColorPicker::AfterOpen() {
    if (GameMode_GUIManager* manager = UI::Get())
        manager->SetFocus(acceptButton ? &acceptButton->gameObject() : nullptr);
    if (input::InputEventManager::IsGamePadControlled()) listenSticks(true);
    // Removed before being added, so opening again without a close leaves a single registration.
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIColorPicker::OnDeviceChanged);
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIColorPicker::OnDeviceChanged);
}

// Always removes first, so calling it twice with true still leaves one handler per stick, and
// false works whether or not they were bound.
void UIColorPicker::listenSticks(bool on) {
    auto left = Navigate::of(this, &UIColorPicker::OnNavigateLeft);
    auto right = Navigate::of(this, &UIColorPicker::OnNavigateRight);
    input::InputEventManager::OnNavigateLeft.remove(left);
    input::InputEventManager::OnNavigateRight.remove(right);
    if (on) {
        input::InputEventManager::OnNavigateLeft.add(left);
        input::InputEventManager::OnNavigateRight.add(right);
    }
    sticks_ = on;
}

// Uses only the up and right values, so movement down or left has to arrive as a negative number.
// Both axes share one speed. From 0.95 with speed 2, right 1 and dt 0.05, the sum is 1.05 and the
// handle stops at 1.
void UIColorPicker::OnNavigateLeft(float up, float, float, float right) {
    float dt = engine::Time::deltaTime();
    currentSpeedLeft =
        speedFor(moved(up) || moved(right), currentSpeedLeft, minSpeedLeft, maxspeedLeft, dt);
    SliderXPosition = unit(SliderXPosition + currentSpeedLeft * right * dt);
    SliderYPosition = unit(SliderYPosition + currentSpeedLeft * up * dt);
    if (engine::ui::HsvColorPicker* control = colorPickerControl.get())
        control->moveBoxHandle({SliderXPosition, SliderYPosition});
}

void UIColorPicker::OnNavigateRight(float up, float, float, float) {
    float dt = engine::Time::deltaTime();
    currentSpeedRight = speedFor(moved(up), currentSpeedRight, minSpeedRight, maxspeedRight, dt);
    // The hue stops at 0 and 1 and does not wrap around.
    RightSliderYPos = unit(RightSliderYPos + currentSpeedRight * up * dt);
    if (engine::ui::HsvColorPicker* control = colorPickerControl.get())
        control->setHue(RightSliderYPos);
}

// Only releases the sticks. A change to the gamepad binds nothing here; while the character
// creator is listening, it answers that change by asking for the picker to close.
void UIColorPicker::OnDeviceChanged(input::InputDeviceChangedEvent&) {
    if (!input::InputEventManager::IsGamePadControlled()) listenSticks(false);
}

void UIColorPicker::OnButtonAccept() {
    // The focus target and the callback are copied first, so they remain usable whatever disabling
    // the screen or running the callback does to the members.
    engine::GameObject* before = previousFocus.get();
    OnButtonPressed accept = _acceptCallback;
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::COLOR_PICKER);
    if (accept) accept(true);
    // Focus returns after the callback has run, so this has the last word over any focus the
    // callback set.
    if (GameMode_GUIManager* manager = UI::Get()) manager->SetFocus(before);
    CloseScreen();
}

// Detaches the input before the base class closes, so no stick or device event reaches a closed
// picker.
void UIColorPicker::CloseScreen() {
    listenSticks(false);
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIColorPicker::OnDeviceChanged);
    UIScreenBase::CloseScreen(true);
}

void UIColorPicker::onDestroy() {
    listenSticks(false);
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIColorPicker::OnDeviceChanged);
    UIScreenBase::onDestroy();
}

}  // namespace ui
