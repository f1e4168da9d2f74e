/*
 * Gives canvas tests a 64x48 headless back end, a list of commands to fill, and a pixel comparison
 * with a tolerance. The list is read when a frame is drawn, not when the pass is added, so a test
 * may change it between two calls of draw().
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

// A headless back end on black whose one canvas pass draws `list`; frames are read back.
class CanvasDrawingTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        backend = engine::HeadlessBackend::create(kWidth, kHeight);
        ASSERT_TRUE(backend);
        ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
        backend->setClearColor(engine::Color::black());
        backend->addCanvasPass([this](engine::render::DrawList& out, int, int) {
            // Appended, so commands already in the list handed in are kept. The test's own list is
            // left as it is and is drawn again by the next draw().
            out.commands.insert(out.commands.end(), list.commands.begin(), list.commands.end());
        });
    }

    engine::Texture draw() {
        engine::Texture frame;
        // A failed capture marks the test as failed but does not stop it; the frame is returned
        // all the same.
        EXPECT_TRUE(backend->capture(frame));
        return frame;
    }

    static std::shared_ptr<engine::Texture> texture(int width, int height, engine::Rgba8 fill) {
        auto t = std::make_shared<engine::Texture>(width, height);
        t->fill(fill);
        return t;
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
    engine::render::DrawList list;
};

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult near(engine::Rgba8 actual, engine::Rgba8 expected,
                                       int tolerance = 2) {
    // With the default of 2, 126 passes for 128 and 125 does not.
    auto off = [tolerance](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
        off(actual.a, expected.a))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ","
               << int(actual.a) << "), expected (" << int(expected.r) << "," << int(expected.g)
               << "," << int(expected.b) << "," << int(expected.a) << ")";
    return ::testing::AssertionSuccess();
}
