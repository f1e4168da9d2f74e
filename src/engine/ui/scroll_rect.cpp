/*
 * Scrolls content inside a view by a normalized position, where y is 1 at the top and 0 at the
 * bottom. Drags, the wheel and reveal go through scrollBy, which turns distances into fractions of
 * overflow_; arrangeChildren measures that overflow and turns the fraction back into an offset.
 * Scrolling therefore relies on the last arrangement.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
float clamp01(float v) {
    // NaN and infinity become 0, as clamp would let NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}
}  // namespace

void ScrollRect::setNormalizedPosition(Vec2 position) {
    Vec2 next{clamp01(position.x), clamp01(position.y)};
    // Listeners hear only real changes; a push against either end clamps to the same position and
    // is silent.
    if (next == position_) return;
    position_ = next;
    onValueChanged.invoke(position_);
}

void ScrollRect::arrangeChildren(const Rect& rect) {
    RectTransform* body = content.get();
    if (!body) return;
    Rect view = rect;
    if (RectTransform* port = viewport.get()) {
        const Transform* parent = port->transform().parent();
        if (parent == &transform()) view = port->placeIn(rect);
    }
    // The content's own size first (a fitter on it), then its place.
    for (auto* fitter : body->gameObject().getComponents<LayoutSelfController>())
        fitter->fitSize(view);
    body->pivot = {0, 0};
    body->anchorMin.y = body->anchorMax.y = 0;
    // Content with separate x anchors keeps them, so its width goes on following the view.
    if (body->anchorMin.x == body->anchorMax.x) body->anchorMin.x = body->anchorMax.x = 0;
    body->anchoredPosition = {0, 0};
    Rect placed = body->placeIn(view);
    overflow_ = {std::max(0.f, placed.width - view.width),
                 std::max(0.f, placed.height - view.height)};
    if (GameObject* bar = verticalScrollbar.get()) {
        bool needed = overflow_.y > 0.5f;
        if (bar->activeSelf() != needed) bar->setActive(needed);
    }
    // The offset comes from the fraction, so a resize keeps the relative place. Content of 800 in
    // a view of 500 overflows by 300; at y 0.25 it sits at -225.
    body->anchoredPosition = {horizontal ? -position_.x * overflow_.x : 0,
                              vertical ? -(1 - position_.y) * overflow_.y : 0};
}

void ScrollRect::scrollBy(Vec2 units) {
    Vec2 next = position_;
    // Without overflow there is nothing to scroll and the division would be by zero. With an
    // overflow of 300, 30 units down lower y by 0.1.
    if (horizontal && overflow_.x > 0) next.x += units.x / overflow_.x;
    if (vertical && overflow_.y > 0) next.y -= units.y / overflow_.y;
    setNormalizedPosition(next);
}

void ScrollRect::reveal(const GameObject& object) {
    const Rect item = worldRectOf(object);
    const Rect view = worldRectOf(viewport ? viewport->gameObject() : gameObject());
    const float scale = pixelScaleOf(gameObject());
    if (!(scale > 0)) return;
    // How far (pixels) the content must move so the item sits inside the view on one axis.
    auto shift = [](float itemStart, float itemSize, float viewStart, float viewSize) {
        // An item that starts before the view or is larger than it lines up with the view's start.
        // Otherwise it moves just enough: a view from 100 to 300 and an item of 40 at 290 give 30.
        if (itemStart < viewStart || itemSize > viewSize) return itemStart - viewStart;
        const float past = itemStart + itemSize - (viewStart + viewSize);
        return past > 0 ? past : 0.f;
    };
    const Vec2 units{horizontal ? shift(item.x, item.width, view.x, view.width) / scale : 0,
                     vertical ? shift(item.y, item.height, view.y, view.height) / scale : 0};
    if (units.x != 0 || units.y != 0) scrollBy(units);
}

void ScrollRect::onBeginDrag(PointerEventData&) {}

void ScrollRect::onDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    float scale = pixelScaleOf(gameObject());
    // Dragging moves the content with the pointer.
    scrollBy({-data.delta.x / scale, -data.delta.y / scale});
}

void ScrollRect::onScroll(PointerEventData&, Vec2 delta) {
    // A wheel step up (positive y) shows what lies above.
    scrollBy({delta.x * scrollSensitivity, -delta.y * scrollSensitivity});
}

}  // namespace engine::ui
