/*
 * Keeps one number within a range and mirrors it in the anchors of a fill and a handle. Code,
 * pointer and navigation keys all end in `set`, which limits the value, stores it, redraws and
 * then tells the listeners. Pointer input gets there through the normalised value, where 0 stands
 * for `min_` and 1 for `max_`.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The ends may come in either order, since `set` sorts them before clamping. The current value is
// fitted to the new range, and listeners hear of it only if that changes it.
void Slider::setRange(float minValue, float maxValue) {
    if (!std::isfinite(minValue) || !std::isfinite(maxValue)) return;
    min_ = minValue;
    max_ = maxValue;
    set(value_, true);
}

void Slider::setValue(float value) {
    set(value, true);
}

void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero below.
    if (max_ == min_) return 0;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::setNormalizedValue(float normalized) {
    if (!std::isfinite(normalized)) return;
    setValue(min_ + (max_ - min_) * std::clamp(normalized, 0.f, 1.f));
}

void Slider::set(float value, bool notify) {
    if (!std::isfinite(value)) value = min_;
    float low = std::min(min_, max_), high = std::max(min_, max_);
    value = std::clamp(value, low, high);
    if (wholeNumbers) value = std::round(value);
    // Compared after clamping and rounding, so dragging on past an end notifies nobody.
    bool changed = value != value_;
    value_ = value;
    // Runs even for an unchanged value, because a new range moves the fill too.
    updateVisuals();
    if (changed && notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool reversed = direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // A reversed fill grows from the far end: at t = 0.25 it spans 0.75 to 1.
    float from = reversed ? 1 - t : 0, to = reversed ? 1 : t;
    if (RectTransform* fill = fillRect.get()) {
        if (vertical) {
            fill->anchorMin = {0, from};
            fill->anchorMax = {1, to};
        } else {
            fill->anchorMin = {from, 0};
            fill->anchorMax = {to, 1};
        }
        fill->sizeDelta = {0, 0};
        fill->anchoredPosition = {0, 0};
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        if (vertical) {
            handle->anchorMin = {0, at};
            handle->anchorMax = {1, at};
        } else {
            handle->anchorMin = {at, 0};
            handle->anchorMax = {at, 1};
        }
        handle->anchoredPosition = {0, 0};
    }
}

void Slider::valueFromPointer(Vec2 pixel) {
    Rect r = rectTransformOf(gameObject()).pixelRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    float t = vertical ? (pixel.y - r.y) / length : (pixel.x - r.x) / length;
    // Pixel y grows downwards, so for BottomToTop a press 50 pixels below the top of a 200 pixel
    // slider gives 0.25, turned into 0.75.
    if (direction == Direction::RightToLeft || direction == Direction::BottomToTop) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::onPointerDown(PointerEventData& data) {
    Selectable::onPointerDown(data);
    if (data.button == PointerButton::Left && isInteractable()) valueFromPointer(data.position);
}

void Slider::onDrag(PointerEventData& data) {
    // The pointer may leave the rectangle while dragging; `setNormalizedValue` then holds the
    // value at the nearer end.
    if (data.button == PointerButton::Left && isInteractable()) valueFromPointer(data.position);
}

void Slider::onMove(MoveDirection move) {
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool alongAxis = vertical ? (move == MoveDirection::Up || move == MoveDirection::Down)
                              : (move == MoveDirection::Left || move == MoveDirection::Right);
    // Moves across the slider, or on one that is not interactable, pass the focus on. Moves along
    // it are used up here even at the end of the range.
    if (!alongAxis || !isInteractable()) {
        Selectable::onMove(move);
        return;
    }
    float step = wholeNumbers ? 1.f : (max_ - min_) * 0.1f;
    bool increase = move == MoveDirection::Right || move == MoveDirection::Up;
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom)
        increase = !increase;
    setValue(value_ + (increase ? step : -step));
}

}  // namespace engine::ui
