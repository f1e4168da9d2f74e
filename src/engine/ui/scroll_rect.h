#pragma once

#include "engine/ui/canvas_pass.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class RectTransform;

// Shows a part of its content through its viewport (which clips). Normalised positions run
// from 0 to 1: horizontally 0 is the left end, vertically 1 is the top.
class ScrollRect : public Component,
                   public LayoutController,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    // Shown only while the content overflows the view vertically; none for no scrollbar.
    Ref<GameObject> verticalScrollbar;
    bool horizontal = false;
    bool vertical = true;
    float scrollSensitivity = 30;
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const { return position_; }
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return position_.x; }
    float verticalNormalizedPosition() const { return position_.y; }
    void setHorizontalNormalizedPosition(float x) { setNormalizedPosition({x, position_.y}); }
    void setVerticalNormalizedPosition(float y) { setNormalizedPosition({position_.x, y}); }
    // How far the content reaches past the viewport (canvas units), from the last layout.
    Vec2 overflow() const { return overflow_; }
    // Scrolls the least that brings the object (inside the content) wholly into the view, or
    // its leading edge when it is larger than the view.
    void reveal(const GameObject& object);

    void arrangeChildren(const Rect& rect) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData&) override {}
    void onScroll(PointerEventData& data, Vec2 delta) override;

  private:
    void scrollBy(Vec2 units);
    Vec2 position_{0, 1};
    Vec2 overflow_;
};

}  // namespace engine::ui
