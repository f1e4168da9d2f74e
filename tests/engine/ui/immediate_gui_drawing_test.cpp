#include <gtest/gtest.h>

#include <algorithm>

#include "../render/canvas_fixture.h"
#include "engine/ui/immediate_gui.h"

namespace {

using ImmediateGuiDrawingTest = CanvasDrawingTest;

int brightness(engine::Rgba8 pixel) {
    return pixel.r + pixel.g + pixel.b;
}

TEST_F(ImmediateGuiDrawingTest, AFrameShowsTheFramesButtonsWithTheirLabels) {
    engine::ImmediateGui::reset();
    engine::ImmediateGui::Button({4, 8, 56, 32}, "NIGHT");
    engine::Texture frame = draw();
    const int outside = brightness(frame.pixel(1, 1));
    const int border = brightness(frame.pixel(4, 20));
    const int face = brightness(frame.pixel(6, 10));
    EXPECT_EQ(outside, 0);
    EXPECT_GT(border, face) << "a lighter frame around the box";
    EXPECT_GT(face, outside) << "the box itself";
    int brightest = 0;
    for (int x = 8; x < 56; ++x)
        for (int y = 12; y < 36; ++y)
            brightest = std::max(brightest, brightness(frame.pixel(x, y)));
    EXPECT_GT(brightest, border) << "the label is drawn in the box";

    engine::ImmediateGui::reset();
    EXPECT_EQ(brightness(draw().pixel(4, 20)), 0) << "no button made, none drawn";
}

}  // namespace
