#pragma once

#include "engine/core/object.h"
#include "engine/ui/canvas_pass.h"

namespace engine::ui {

// What a child asks of the layout group above it; -1 leaves a value to the child's own size.
// A group short of room shrinks its children toward their minimums (a child without one keeps
// its preferred size); spare room goes to the children with a flexible weight, in proportion.
class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The size a child wants: its layout element, else its text or layout group, else its size.
Vec2 preferredSizeOf(GameObject& child, float availableWidth);
// The least size a child takes: its layout element's minimums, else its layout group's (what
// its children's minimums add up to), else its preferred size.
Vec2 minimumSizeOf(GameObject& child, float availableWidth);
// The child's flexible weights (0 where it has none).
Vec2 flexibleWeightsOf(const GameObject& child);
// preferredSizeOf or minimumSizeOf: what a group adds up from its children.
using ChildSize = Vec2 (*)(GameObject& child, float availableWidth);

// Held around a whole layout pass, which places every part after all its ancestors have
// measured it: each part's size at one width is then worked out once in the pass, not again
// for every group above it that arranges its children.
class LayoutPassSizes {
  public:
    LayoutPassSizes();
    ~LayoutPassSizes();
    LayoutPassSizes(const LayoutPassSizes&) = delete;
    LayoutPassSizes& operator=(const LayoutPassSizes&) = delete;
};

// Places the active children one after another, in sibling order.
class LayoutGroup : public Component, public LayoutController {
  public:
    Padding padding;
    float spacing = 0;
    // Children fill the other axis (else they keep their width or height).
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Spare room along the axis is shared among the children.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    // Where children sit in room they do not fill, as fractions (0 start, 0.5 centre, 1 end).
    Vec2 childAlignment{0, 0};

    // The room the children need, padding included, for that width.
    virtual Vec2 preferredSize(float width) = 0;
    // The least room they can do with.
    virtual Vec2 minimumSize(float width) { return preferredSize(width); }

  protected:
    std::vector<GameObject*> layoutChildren() const;
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    void arrangeChildren(const Rect& rect) override;
    Vec2 preferredSize(float width) override;
    Vec2 minimumSize(float width) override;

  private:
    Vec2 measure(float width, ChildSize sizeOf);
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    void arrangeChildren(const Rect& rect) override;
    Vec2 preferredSize(float width) override;
    Vec2 minimumSize(float width) override;

  private:
    Vec2 measure(float width, ChildSize sizeOf);
    // Each child's size measured in a row `width` wide and the width it gets there (a child
    // squeezed narrower takes its height at that width); returns the room left unused.
    float measureRow(const std::vector<GameObject*>& children, float width, ChildSize sizeOf,
                     std::vector<Vec2>& sizes, std::vector<float>& widths);
};

// Children overlaid in the padded rectangle. A child fills an axis the group controls or where
// it has a flexible weight, else it takes its preferred size there, placed by the alignment.
class StackLayoutGroup : public LayoutGroup {
  public:
    void arrangeChildren(const Rect& rect) override;
    Vec2 preferredSize(float width) override;
    Vec2 minimumSize(float width) override;

  private:
    Vec2 measure(float width, ChildSize sizeOf);
};

// Cells of one size in rows of `columns` (0: as many as fit).
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 cellSpacing;
    int columns = 0;

    void arrangeChildren(const Rect& rect) override;
    Vec2 preferredSize(float width) override;

  private:
    int columnsFor(float width) const;
};

// Sizes its own object to what its content needs.
class ContentSizeFitter : public Component, public LayoutSelfController {
  public:
    bool fitWidth = false;
    bool fitHeight = true;
    void fitSize(const Rect& parent) override;
};

}  // namespace engine::ui
