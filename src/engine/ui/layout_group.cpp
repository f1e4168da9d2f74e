#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

void place(GameObject& child, float x, float y, float width, float height) {
    RectTransform& rect = rectTransformOf(child);
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {x, y};
    rect.sizeDelta = {width, height};
}

}  // namespace

Vec2 preferredSizeOf(GameObject& child, float availableWidth) {
    Vec2 size;
    auto* rect = child.getComponent<RectTransform>();
    if (rect) size = rect->sizeDelta;
    if (auto* group = child.getComponent<LayoutGroup>()) {
        size = group->preferredSize(availableWidth);
    } else if (auto* text = child.getComponent<Text>()) {
        size = {std::min(text->preferredWidth(), availableWidth),
                text->preferredHeight(availableWidth)};
    }
    if (auto* element = child.getComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return {std::max(0.f, size.x), std::max(0.f, size.y)};
}

std::vector<GameObject*> LayoutGroup::layoutChildren() const {
    std::vector<GameObject*> out;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf()) continue;
        if (auto* element = o.getComponent<LayoutElement>(); element && element->ignoreLayout)
            continue;
        out.push_back(&o);
    }
    return out;
}

void VerticalLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    float inner = std::max(0.f, rect.width - padding.left - padding.right);
    std::vector<Vec2> sizes;
    float total = 0;
    for (GameObject* child : children) {
        sizes.push_back(preferredSizeOf(*child, inner));
        total += sizes.back().y;
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    float spare = rect.height - padding.top - padding.bottom - total;
    float extra = childForceExpandHeight && spare > 0 && !children.empty()
                      ? spare / static_cast<float>(children.size())
                      : 0;
    float y = padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        float width = childControlWidth ? inner : sizes[i].x;
        float height = sizes[i].y + extra;
        place(*children[i], padding.left, y, width, height);
        y += height + spacing;
    }
}

Vec2 VerticalLayoutGroup::preferredSize(float width) {
    auto children = layoutChildren();
    float inner = std::max(0.f, width - padding.left - padding.right);
    float height = padding.top + padding.bottom, widest = 0;
    for (GameObject* child : children) {
        Vec2 size = preferredSizeOf(*child, inner);
        height += size.y;
        widest = std::max(widest, size.x);
    }
    if (!children.empty()) height += spacing * static_cast<float>(children.size() - 1);
    return {widest + padding.left + padding.right, height};
}

void HorizontalLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    float inner = std::max(0.f, rect.height - padding.top - padding.bottom);
    std::vector<Vec2> sizes;
    float total = 0;
    for (GameObject* child : children) {
        sizes.push_back(preferredSizeOf(*child, rect.width));
        total += sizes.back().x;
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    float spare = rect.width - padding.left - padding.right - total;
    float extra = childForceExpandWidth && spare > 0 && !children.empty()
                      ? spare / static_cast<float>(children.size())
                      : 0;
    float x = padding.left;
    for (size_t i = 0; i < children.size(); ++i) {
        float width = sizes[i].x + extra;
        float height = childControlHeight ? inner : sizes[i].y;
        place(*children[i], x, padding.top, width, height);
        x += width + spacing;
    }
}

Vec2 HorizontalLayoutGroup::preferredSize(float width) {
    auto children = layoutChildren();
    float total = padding.left + padding.right, tallest = 0;
    for (GameObject* child : children) {
        Vec2 size = preferredSizeOf(*child, width);
        total += size.x;
        tallest = std::max(tallest, size.y);
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return {total, tallest + padding.top + padding.bottom};
}

int GridLayoutGroup::columnsFor(float width) const {
    if (columns > 0) return columns;
    float inner = width - padding.left - padding.right + cellSpacing.x;
    int fit = static_cast<int>(std::floor(inner / std::max(1.f, cellSize.x + cellSpacing.x)));
    return std::max(1, fit);
}

void GridLayoutGroup::arrangeChildren(const Rect& rect) {
    auto children = layoutChildren();
    int perRow = columnsFor(rect.width);
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
        place(*children[i],
              padding.left + static_cast<float>(column) * (cellSize.x + cellSpacing.x),
              padding.top + static_cast<float>(row) * (cellSize.y + cellSpacing.y), cellSize.x,
              cellSize.y);
    }
}

Vec2 GridLayoutGroup::preferredSize(float width) {
    auto count = static_cast<int>(layoutChildren().size());
    int perRow = columnsFor(width);
    int rows = (count + perRow - 1) / perRow;
    float height = padding.top + padding.bottom +
                   (rows > 0 ? static_cast<float>(rows) * cellSize.y +
                                   static_cast<float>(rows - 1) * cellSpacing.y
                             : 0);
    float used = static_cast<float>(std::min(count, perRow));
    float w = padding.left + padding.right +
              (used > 0 ? used * cellSize.x + (used - 1) * cellSpacing.x : 0);
    return {w, height};
}

void ContentSizeFitter::fitSize(const Rect& parent) {
    RectTransform& rect = rectTransformOf(gameObject());
    Rect current = rect.placeIn(parent);
    Vec2 wanted = preferredSizeOf(gameObject(), current.width);
    if (auto* group = getComponent<LayoutGroup>()) wanted = group->preferredSize(current.width);
    float spanX = (rect.anchorMax.x - rect.anchorMin.x) * parent.width;
    float spanY = (rect.anchorMax.y - rect.anchorMin.y) * parent.height;
    if (fitWidth) rect.sizeDelta.x = wanted.x - spanX;
    if (fitHeight) rect.sizeDelta.y = wanted.y - spanY;
}

}  // namespace engine::ui
