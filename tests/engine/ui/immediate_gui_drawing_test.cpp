/*
 * Draws immediate-mode buttons and sliders into a small picture and judges them by the brightness
 * of chosen pixels. Each drawing starts from a reset, so only controls made since then may show.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../render/canvas_fixture.h"
#include "engine/ui/immediate_gui.h"

namespace {

using ImmediateGuiDrawingTest = CanvasDrawingTest;

// Runs from 0 for black to 765 for white; alpha is left out.
int brightness(engine::Rgba8 pixel) {
    return pixel.r + pixel.g + pixel.b;
}

TEST_F(ImmediateGuiDrawingTest, AFrameShowsTheFramesButtonsWithTheirLabels) {
    engine::ImmediateGui::reset();
    engine::ImmediateGui::Button({4, 8, 56, 32}, "NIGHT");
    engine::Texture frame = draw();
    // The box starts at (4, 8): the first point lies outside it, the second on its left edge and
    // the third two pixels in from its corner.
    const int outside = brightness(frame.pixel(1, 1));
    const int border = brightness(frame.pixel(4, 20));
    const int face = brightness(frame.pixel(6, 10));
    EXPECT_EQ(outside, 0);
    EXPECT_GT(border, face) << "a lighter frame around the box";
    EXPECT_GT(face, outside) << "the box itself";
    int brightest = 0;
    // Stays four pixels inside the box, so the border cannot pass for the label.
    for (int x = 8; x < 56; ++x)
        for (int y = 12; y < 36; ++y)
            brightest = std::max(brightest, brightness(frame.pixel(x, y)));
    EXPECT_GT(brightest, border) << "the label is drawn in the box";

    engine::ImmediateGui::reset();
    EXPECT_EQ(brightness(draw().pixel(4, 20)), 0) << "no button made, none drawn";
}

TEST_F(ImmediateGuiDrawingTest, ASliderShowsItsThumbAtItsValue) {
    struct Case {
        float value;
        int thumbX;
        int emptyX;
    };
    // The slider spans x 4 to 60, so 5 out of 10 puts the thumb near the middle, 32. Row 22 is
    // close to its top, where only the thumb reaches; row 28 is its middle, where the track runs.
    for (const Case& c : {Case{0, 6, 40}, Case{10, 57, 20}, Case{5, 31, 10}}) {
        SCOPED_TRACE(c.value);
        engine::ImmediateGui::reset();
        engine::ImmediateGui::HorizontalSlider({4, 20, 56, 16}, c.value, 0, 10);
        engine::Texture frame = draw();
        EXPECT_GT(brightness(frame.pixel(c.thumbX, 22)), 0) << "the thumb";
        EXPECT_EQ(brightness(frame.pixel(c.emptyX, 22)), 0) << "above the track, off the thumb";
        EXPECT_GT(brightness(frame.pixel(c.emptyX, 28)), 0) << "the track";
    }
}

}  // namespace
