/*
 * Turns anchors, pivot, position and size into rectangles. The setters only store fields.
 * worldRectOf climbs the parents to a root canvas or a parentless object, then placeIn is applied
 * on the way back down. Nothing is cached, so each query repeats the climb.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace engine::ui {

void RectTransform::stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // Insets of 10 left and 30 right in a parent 200 wide give position -10 and size delta -40:
    // width 160, pivot at 90, left edge at 10.
    anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
    sizeDelta = {-(left + right), -(top + bottom)};
}

void RectTransform::setTopLeft(float x, float y, float width, float height) {
    anchorMin = anchorMax = {0, 0};
    pivot = {0, 0};
    anchoredPosition = {x, y};
    sizeDelta = {width, height};
}

void RectTransform::setAnchored(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = anchor;
    pivot = {0.5f, 0.5f};
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::placeIn(const Rect& parent) const {
    float x0 = parent.x + anchorMin.x * parent.width;
    float x1 = parent.x + anchorMax.x * parent.width;
    float y0 = parent.y + anchorMin.y * parent.height;
    float y1 = parent.y + anchorMax.y * parent.height;
    const Vec3& scale = transform().localScale;
    // Scale multiplies the size but not the pivot's place, so a scaled rectangle grows or shrinks
    // around its pivot.
    float width = (x1 - x0 + sizeDelta.x) * scale.x;
    float height = (y1 - y0 + sizeDelta.y) * scale.y;
    float pivotX = x0 + (x1 - x0) * pivot.x + anchoredPosition.x;
    float pivotY = y0 + (y1 - y0) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

Rect RectTransform::worldRect() const {
    return worldRectOf(gameObject());
}

Rect RectTransform::pixelRect() const {
    return scaled(worldRect(), pixelScaleOf(gameObject()));
}

Rect worldRectOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    auto* canvas = object.getComponent<Canvas>();
    // This test comes before the parent is looked at, so a root canvas ends the climb even when it
    // has a parent.
    if (canvas && canvas->isRootCanvas()) return canvas->rootRect();
    if (!parent) {
        Vec2 screen = Screen::size();
        return {0, 0, screen.x, screen.y};
    }
    Rect parentRect = worldRectOf(parent->gameObject());
    auto* rect = object.getComponent<RectTransform>();
    return rect ? rect->placeIn(parentRect) : parentRect;
}

float pixelScaleOf(const GameObject& object) {
    Canvas* canvas = object.getComponentInParent<Canvas>();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    return root ? root->scaleFactor() : 1.f;
}

RectTransform& rectTransformOf(GameObject& object) {
    if (auto* rect = object.getComponent<RectTransform>()) return *rect;
    return *object.addComponent<RectTransform>();
}

}  // namespace engine::ui
