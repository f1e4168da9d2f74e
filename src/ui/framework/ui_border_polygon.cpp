/*
 * Turns a side count, a distance per corner and an angle into one polygon draw command.
 * DrawPolygon only stores the shape and Refresh passes it to the child; populate reads the stored
 * fields when drawing and replaces values that are not finite.
 */
#include "ui/framework/ui_border_polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

void UIBorderPolygon::DrawPolygon(int sideCount, const std::vector<float>& distances,
                                  float degrees) {
    sides = sideCount;
    VerticesDistances = distances;
    rotation = degrees;
}

// Reaches one level down: the child's own child is not updated.
void UIBorderPolygon::Refresh() {
    if (UIBorderPolygon* child = child_border_polygon.get())
        if (child != this) child->DrawPolygon(sides, VerticesDistances, rotation);
}

void UIBorderPolygon::populate(engine::ui::DrawContext& context) const {
    // Content may give any count; a few hundred corners already draw a circle.
    if (sides < 3 || sides > kMaxSides) return;
    // Written as a negated test so that a NaN thickness also draws nothing.
    if (!fill && !(thickness > 0)) return;
    const engine::render::Rect& r = context.rect;
    float diameter =
        size > 0 && std::isfinite(size) ? size * context.scale : std::min(r.width, r.height);
    float radius = std::max(diameter, 0.0f) / 2;
    float turn = std::isfinite(rotation) ? rotation : 0;

    engine::render::Polygon polygon;
    polygon.centre = {r.x + r.width / 2, r.y + r.height / 2};
    polygon.outline.reserve(static_cast<std::size_t>(sides));
    for (int i = 0; i < sides; ++i) {
        float distance = i < static_cast<int>(VerticesDistances.size()) ? VerticesDistances[i] : 1;
        distance = std::isfinite(distance) ? std::clamp(distance, 0.0f, 1.0f) : 1.0f;
        // Sine for x and minus cosine for y: with 4 sides and no turn, corner 1 is at 90 degrees,
        // right of the centre.
        double angle = (turn + 360.0 * i / sides) * std::numbers::pi / 180.0;
        polygon.outline.push_back(
            {polygon.centre.x + static_cast<float>(std::sin(angle)) * radius * distance,
             polygon.centre.y - static_cast<float>(std::cos(angle)) * radius * distance});
    }
    polygon.band = fill ? 0 : std::max(thickness, 0.0f) * context.scale;
    polygon.color = tinted(context.alpha);
    polygon.clip = context.clip;
    context.list.commands.emplace_back(std::move(polygon));
}

}  // namespace ui
