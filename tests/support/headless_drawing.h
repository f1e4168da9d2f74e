#pragma once

// A headless back end with a drawing context, attached to the runtime until detached.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/texture.h"

class HeadlessDrawing {
  public:
    // Fails the calling test without a back end or a drawing context.
    void attach(int width, int height) {
        backend = engine::HeadlessBackend::create(width, height);
        ASSERT_TRUE(backend);
        ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
        engine::Runtime::get().setBackend(backend.get());
    }
    void detach() {
        engine::Runtime::get().setBackend(nullptr);
        backend.reset();
    }
    // The last drawn frame.
    engine::Texture frame() {
        engine::Texture out;
        EXPECT_TRUE(backend && backend->capture(out));
        return out;
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
};
