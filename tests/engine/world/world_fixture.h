#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/sdl_backend.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine_fixture.h"

// A headless runtime drawing through a back end of its own (Mesa's software rasteriser) with
// the canvas pass; frames are read back.
class WorldDrawingTest : public EngineTest {
  protected:
    void start(int width, int height) {
        backend = engine::HeadlessBackend::create(width, height);
        ASSERT_TRUE(backend);
        ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
        backend->addCanvasPass(engine::ui::collectCanvases);
        rt().setBackend(backend.get());
        engine::ui::resetCanvasLayer();
    }
    void TearDown() override {
        engine::ui::resetCanvasLayer();
        EngineTest::TearDown();
        rt().setBackend(nullptr);
        backend.reset();
    }
    engine::Texture frame() {
        engine::Texture out;
        EXPECT_TRUE(backend->capture(out));
        return out;
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
};
