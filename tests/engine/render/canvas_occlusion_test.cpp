/*
 * Checks the pass that drops canvas commands hidden under opaque quads, cuts a see-through
 * backdrop around them, and reports the covering rectangles. Two tests call it directly on lists;
 * the last also draws a frame, to show that the pixels stay as the uncut commands would give them.
 */
#include "engine/render/canvas_occlusion.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/canvas_fixture.h"

namespace {

using engine::Color;
using engine::Rgba8;
using namespace engine::render;

// Spans 10.25 to 40.75 across and 8.75 to 34.75 down. Judged by pixel centres, columns 10 to 40
// and rows 9 to 34 belong to it.
constexpr Rect kPanel{10.25f, 8.75f, 30.5f, 26};

Quad solidQuad(Rect rect, Color color) {
    Quad quad;
    quad.rect = rect;
    quad.color = color;
    return quad;
}

TEST(CanvasOcclusion, OnlyWhatAnOpaqueSolidQuadDrawnLaterCoversWhollyIsDropped) {
    const Color opaque{0, 1, 0, 1}, seeThrough{0, 1, 0, 0.96f};
    const Rect under{12, 10, 8, 8};
    struct Case {
        const char* name;
        std::vector<DrawCommand> commands;
        bool firstKept;
    };
    Quad textured = solidQuad(kPanel, opaque);
    textured.texture = std::make_shared<engine::Texture>(2, 2);
    // What the clip leaves of the panel still holds the small rectangle, 12 to 20 by 10 to 18, yet
    // the clipped quad is not taken as a cover.
    Quad clippedPanel = solidQuad(kPanel, opaque);
    clippedPanel.clip = {true, {0, 0, 20, 20}};
    Polygon star;
    star.outline = {{13, 11}, {18, 11}, {15, 16}};
    // The rectangle of the last case ends at 12 + 29 = 41, a quarter of a pixel past the panel,
    // and is kept.
    const Case cases[] = {
        {"under a later opaque quad",
         {solidQuad(under, Color::red()), solidQuad(kPanel, opaque)},
         false},
        {"a polygon under it", {star, solidQuad(kPanel, opaque)}, false},
        {"a nine-slice under it", {NineSlice{under}, solidQuad(kPanel, opaque)}, false},
        {"drawn after it", {solidQuad(kPanel, opaque), solidQuad(under, Color::red())}, true},
        {"under a see-through quad",
         {solidQuad(under, Color::red()), solidQuad(kPanel, seeThrough)},
         true},
        {"under a textured quad", {solidQuad(under, Color::red()), textured}, true},
        {"under a clipped quad", {solidQuad(under, Color::red()), clippedPanel}, true},
        {"of no width beside it",
         {solidQuad({2, 10, 0, 8}, Color::red()), solidQuad(kPanel, opaque)},
         true},
        {"a pixel past its edge",
         {solidQuad({12, 10, 29, 8}, Color::red()), solidQuad(kPanel, opaque)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.commands = c.commands;
        dropHiddenCommands(list, nullptr);
        // Two quads cannot be told apart by kind, so for them the count decides whether one was
        // dropped.
        const bool firstKept = list.commands.size() == c.commands.size() &&
                               list.commands.front().index() == c.commands.front().index();
        EXPECT_EQ(firstKept, c.firstKept);
    }
}

TEST(CanvasOcclusion, TheCoveringRectanglesComeBiggestFirstForTheWorldUnderThem) {
    DrawList list;
    list.commands = {solidQuad({0, 0, 30, 30}, Color::red()),
                     solidQuad({0, 0, 100, 60}, Color::blue()),
                     solidQuad({0, 0, 10, 10}, {1, 1, 1, 0.5f})};
    const std::vector<Rect> covered = dropHiddenCommands(list, nullptr);
    // The first is hidden by the second; the see-through one covers nothing.
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0], (Rect{0, 0, 100, 60}));
    EXPECT_EQ(list.commands.size(), 2u);

    // Edges are rounded inward: 10.5 to 40.5 holds the whole pixels 11 to 39, so 29. The result
    // also stops at the 64x48 target, where 60 to 63 gives 4, and a strip from 10.2 to 10.7 gives
    // 0 and no negative width.
    const PixelRect pixels = wholePixelsInside({10.5f, 8.25f, 30, 20}, 64, 48);
    EXPECT_EQ(pixels.x, 11);
    EXPECT_EQ(pixels.y, 9);
    EXPECT_EQ(pixels.width, 29);
    EXPECT_EQ(pixels.height, 19);
    EXPECT_EQ(wholePixelsInside({60, 40, 30, 30}, 64, 48).width, 4);
    EXPECT_EQ(wholePixelsInside({10.2f, 10, 0.5f, 5}, 64, 48).width, 0);
}

// A see-through backdrop under an opaque panel at a fraction of a pixel: the backdrop is cut
// around the panel, and every pixel of the frame is as the whole backdrop would draw it.
TEST_F(CanvasDrawingTest, ABackdropCutAroundAnOpaquePanelDrawsTheSamePixels) {
    list.commands = {solidQuad({0, 0, kWidth, kHeight}, {1, 0, 0, 0.5f}),
                     solidQuad(kPanel, {0, 1, 0, 1})};
    // The copy shows that the cut takes place; list keeps the whole backdrop for draw().
    DrawList cut = list;
    dropHiddenCommands(cut, nullptr);
    EXPECT_GT(cut.commands.size(), 2u) << "the backdrop is drawn in pieces";
    const engine::Texture frame = draw();
    ASSERT_EQ(frame.width(), kWidth);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const bool onPanel = cx >= kPanel.x && cx < kPanel.x + kPanel.width && cy >= kPanel.y &&
                                 cy < kPanel.y + kPanel.height;
            const Rgba8 expected = onPanel ? Rgba8{0, 255, 0, 255} : Rgba8{128, 0, 0, 255};
            // Pieces that overlapped would blend red twice and give about 191 instead of 128; a
            // gap between them would give 0.
            wrong += !near(frame.pixel(x, y), expected);
        }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
