/*
 * Polls the input devices once per update and turns what it finds into calls on the current event
 * system. Pointer events go first, then text edits, then the pad, and submit and cancel last, so a
 * submit acts on whatever the focus moves of the same update have selected. Only the pad's repeat
 * timing is remembered between updates.
 */
#include "engine/ui/standalone_input_module.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {

constexpr int kPointerButtons = 3;

// The keys that move the focus when the selected object does not use them.
void navigateByKey(EventSystem& events, const TextEdit& edit) {
    switch (edit.key) {
        case KeyCode::Tab:
            events.navigateInReadingOrder(edit.shift);
            break;
        case KeyCode::LeftArrow:
            events.navigate(MoveDirection::Left);
            break;
        case KeyCode::RightArrow:
            events.navigate(MoveDirection::Right);
            break;
        case KeyCode::UpArrow:
            events.navigate(MoveDirection::Up);
            break;
        case KeyCode::DownArrow:
            events.navigate(MoveDirection::Down);
            break;
        default:
            break;
    }
}

// The way the pad points: the D-pad first, else the stick's stronger lean past the threshold.
std::optional<MoveDirection> padDirection(float threshold) {
    // With two D-pad buttons held the first test wins, so up and left together move up.
    if (Input::getPadButton(PadButton::DPadUp)) return MoveDirection::Up;
    if (Input::getPadButton(PadButton::DPadDown)) return MoveDirection::Down;
    if (Input::getPadButton(PadButton::DPadLeft)) return MoveDirection::Left;
    if (Input::getPadButton(PadButton::DPadRight)) return MoveDirection::Right;
    const float x = Input::getPadAxis(PadAxis::LeftX);
    const float y = Input::getPadAxis(PadAxis::LeftY);
    // Each axis is measured alone, not the length of the lean: 0.4 on both axes stays below a
    // threshold of 0.5.
    if (std::max(std::abs(x), std::abs(y)) < threshold) return std::nullopt;
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

}  // namespace

void StandaloneInputModule::navigateByPad(EventSystem& events) {
    const std::optional<MoveDirection> direction = padDirection(stickThreshold);
    // Letting go forgets the direction, so the next push moves at once, even the same way.
    if (!direction) {
        heldDirection_ = -1;
        return;
    }
    const double now = Time::unscaledTime();
    const int held = static_cast<int>(*direction);
    if (held == heldDirection_ && now < nextMoveAt_) return;
    const bool first = held != heldDirection_;
    heldDirection_ = held;
    // With a delay of 0.5 and 10 actions a second, a held direction moves at about 0, 0.5, 0.6 and
    // 0.7 seconds. The next time counts from now, so a long frame causes one move and no burst.
    // The floor of 0.01 prevents a division by zero.
    nextMoveAt_ = now + (first ? repeatDelay : 1.0 / std::max(actionsPerSecond, 0.01f));
    events.navigate(*direction);
}

void StandaloneInputModule::update() {
    EventSystem* events = EventSystem::current();
    if (!events || &events->gameObject() != &gameObject()) return;
    const Vec2 pointer = Input::mousePosition();
    if (Input::mouseDelta() != Vec2{}) events->pointerMove(pointer);
    for (int b = 0; b < kPointerButtons; ++b) {
        auto button = static_cast<PointerButton>(b);
        // Down is sent before up, so a click that starts and ends within one frame arrives in
        // order.
        if (Input::getMouseButtonDown(b)) events->pointerDown(pointer, button);
        if (Input::getMouseButtonUp(b)) events->pointerUp(pointer, button);
    }
    if (Vec2 wheel = Input::mouseScrollDelta(); wheel != Vec2{}) events->scroll(pointer, wheel);
    for (const TextEdit& edit : Input::textEdits()) {
        // An edit the event system reports as used must not move the focus as well, such as an
        // arrow key moving a text cursor.
        if (events->textEdit(edit)) continue;
        if (keyboardNavigation && edit.kind == TextEdit::Kind::Key) navigateByKey(*events, edit);
    }
    if (padNavigation) navigateByPad(*events);
    if (!submitButton.empty() && InputAxes::down(submitButton)) events->submit();
    if (!cancelButton.empty() && InputAxes::down(cancelButton)) events->cancel();
}

}  // namespace engine::ui
