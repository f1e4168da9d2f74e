/*
 * Checks the outline that UIBorderPolygon draws and what it hands to its child. The drawn helper
 * fills a draw list directly, without a screen or a frame, and returns the polygon to compare
 * corner by corner.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_border_polygon.h"

namespace {

using engine::render::Point;
using engine::render::Polygon;

ui::UIBorderPolygon& polygonGraphic(const char* name) {
    return *engine::GameObject::create(name)->addComponent<ui::UIBorderPolygon>();
}

// What the graphic draws in the rectangle at the scale; none when it draws nothing.
const Polygon* drawn(const ui::UIBorderPolygon& graphic, engine::render::DrawList& list,
                     engine::render::Rect rect = {0, 0, 100, 100}, float scale = 1) {
    // The result points into list.commands, so it is valid only until the list is cleared, drawn
    // into again or destroyed.
    engine::ui::DrawContext context{list, rect, scale};
    graphic.PublicPopulateMesh(context);
    return list.commands.empty() ? nullptr : std::get_if<Polygon>(&list.commands.back());
}

void expectOutline(const Polygon& polygon, const std::vector<Point>& expected) {
    ASSERT_EQ(polygon.outline.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Corners come from sines and cosines, so they are compared with a small tolerance.
        EXPECT_NEAR(polygon.outline[i].x, expected[i].x, 1e-3) << "corner " << i;
        EXPECT_NEAR(polygon.outline[i].y, expected[i].y, 1e-3) << "corner " << i;
    }
}

TEST(UIBorderPolygon, CornersFollowTheirDistancesClockwiseFromTheTop) {
    ui::UIBorderPolygon& radar = polygonGraphic("Radar");
    // A missing distance is 1; out-of-range ones are clamped.
    radar.DrawPolygon(4, {1, 0.5f, -2}, 0);
    engine::render::DrawList list;
    const Polygon* shape = drawn(radar, list);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->band, 0);
    EXPECT_EQ(shape->centre, (Point{50, 50}));
    // The centre is (50, 50), the full radius 50, and y grows downwards. Distance 1 puts the top
    // at (50, 0), 0.5 the right at (75, 50), -2 becomes 0 and leaves the bottom at the centre, and
    // the missing fourth counts as 1, at (0, 50).
    expectOutline(*shape, {{50, 0}, {75, 50}, {50, 50}, {0, 50}});

    // A quarter turn, a set size at twice the scale, and a border band.
    radar.DrawPolygon(4, {}, 90);
    radar.size = 40;
    radar.fill = false;
    radar.thickness = 3;
    // Without this, drawn would return the earlier polygon if the second call drew nothing.
    list.clear();
    shape = drawn(radar, list, {0, 0, 100, 100}, 2);
    ASSERT_NE(shape, nullptr);
    EXPECT_FLOAT_EQ(shape->band, 6);
    // Size 40 at scale 2 is 80 across, so the radius is 40 and the band 3 * 2 = 6. The 90 degree
    // turn moves the first corner from the top to the right, at (90, 50).
    expectOutline(*shape, {{90, 50}, {50, 90}, {10, 50}, {50, 10}});
}

TEST(UIBorderPolygon, ShapesThatCannotBeDrawnDrawNothing) {
    struct Case {
        const char* name;
        int sides;
        bool fill;
        float thickness;
    };
    // Each case breaks one condition: fewer than three sides, a side count far too large to build,
    // and an unfilled shape whose border has no thickness.
    for (const Case& c : {Case{"two sides", 2, true, 5}, Case{"too many sides", 1 << 30, true, 5},
                          Case{"a border without width", 5, false, 0}}) {
        SCOPED_TRACE(c.name);
        ui::UIBorderPolygon& graphic = polygonGraphic(c.name);
        graphic.sides = c.sides;
        graphic.fill = c.fill;
        graphic.thickness = c.thickness;
        engine::render::DrawList list;
        EXPECT_EQ(drawn(graphic, list), nullptr);
    }
}

TEST(UIBorderPolygon, RefreshGivesTheChildTheSameShape) {
    ui::UIBorderPolygon& frame = polygonGraphic("Frame");
    ui::UIBorderPolygon& inner = polygonGraphic("Fill");
    frame.child_border_polygon = engine::Ref<ui::UIBorderPolygon>(&inner);
    frame.DrawPolygon(6, {0.2f, 0.4f, 0.6f, 0.8f, 1, 1}, 30);
    // The child is read only after Refresh, the call that has to bring it the parent's sides,
    // distances and rotation.
    frame.Refresh();
    EXPECT_EQ(inner.sides, 6);
    EXPECT_EQ(inner.VerticesDistances, frame.VerticesDistances);
    EXPECT_EQ(inner.rotation, 30);
}

}  // namespace
