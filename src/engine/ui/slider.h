#pragma once

#include "engine/ui/selectable.h"

namespace engine::ui {

class RectTransform;

// A value between a minimum and a maximum, dragged along its rectangle or moved by the
// navigation keys.
class Slider : public Selectable, public DragHandler, public PointerClickHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UIEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    // The fill's rectangle grows with the value; the handle moves with it.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); the listeners hear a change.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float normalizedValue() const;
    void setNormalizedValue(float normalized);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onPointerClick(PointerEventData&) override {}
    void onMove(MoveDirection direction) override;

  private:
    void set(float value, bool notify);
    void valueFromPointer(Vec2 pixel);
    void updateVisuals();
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine::ui
