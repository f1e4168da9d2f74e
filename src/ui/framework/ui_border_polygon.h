#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace ui {

// A regular polygon graphic, each corner pulled towards the centre by its own distance (a
// stats radar), filled or drawn as a border band; an optional child polygon (its fill or its
// frame) keeps the same shape.
class UIBorderPolygon : public engine::ui::Graphic {
  public:
    static constexpr int kMaxSides = 1024;
    // Fewer than 3 or more than kMaxSides draw nothing.
    int sides = 3;
    // Per corner, 0 (at the centre) to 1 (on the circle); a missing one is 1.
    std::vector<float> VerticesDistances;
    // Degrees, clockwise; 0 puts the first corner at the top.
    float rotation = 0;
    bool fill = true;
    // The band's width in canvas units when not filled; 0 or less draws nothing.
    float thickness = 5;
    // The circle's diameter in canvas units; 0 or less fits the rectangle.
    float size = 0;
    engine::Ref<UIBorderPolygon> child_border_polygon;

    void DrawPolygon(int sideCount, const std::vector<float>& distances, float degrees);
    // Hands the shape to the child; the geometry is rebuilt when the canvas next draws.
    void Refresh();
    void PublicPopulateMesh(engine::ui::DrawContext& context) const { populate(context); }
    void populate(engine::ui::DrawContext& context) const override;
};

}  // namespace ui
