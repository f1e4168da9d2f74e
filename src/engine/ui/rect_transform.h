#pragma once

#include "engine/core/object.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Canvas;

// A rectangle placed in its parent's rectangle. Anchors and pivot are fractions of the parent
// (0,0 the top-left corner, 1,1 the bottom-right); y grows downwards. The anchored position is
// the pivot's offset from the anchor point; the size delta is what the size adds to the anchor
// span. An object without a rect transform covers its parent's rectangle.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // Covers the parent, with insets in canvas units.
    void stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed rectangle measured from the parent's top-left corner.
    void setTopLeft(float x, float y, float width, float height);
    // A fixed size centred on an anchor point of the parent.
    void setAnchored(Vec2 anchor, Vec2 position, Vec2 size);

    // The rectangle within a parent rectangle (both in the same units).
    Rect placeIn(const Rect& parent) const;
    // The rectangle in the units of the root canvas, worked out now from the parents.
    Rect worldRect() const;
    // The same in target pixels.
    Rect pixelRect() const;
    Vec2 size() const {
        Rect r = worldRect();
        return {r.width, r.height};
    }
};

// The rectangle of any object (its parent's when it has no rect transform), in root canvas
// units, and the scale from those units to pixels.
Rect worldRectOf(const GameObject& object);
float pixelScaleOf(const GameObject& object);

// The object's rect transform, added when it has none.
RectTransform& rectTransformOf(GameObject& object);

}  // namespace engine::ui
