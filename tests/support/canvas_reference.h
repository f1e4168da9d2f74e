/*
 * Runs the caller's `open`, lets the given number of frames pass, then draws the canvases once off
 * screen and compares the capture with the stored image.
 */
#pragma once

// The canvases drawn headless once what `open` shows has played, against a stored PNG.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "reference_image.h"

inline void expectCanvasesLookAs(const std::filesystem::path& file, int width, int height,
                                 const std::function<void()>& open, int frames = 30) {
    auto backend = engine::HeadlessBackend::create(width, height);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
    // Set before open(), so the canvases are laid out at the picture's size from their first frame
    // on.
    engine::ui::Screen::setSize(width, height);
    open();
    for (int i = 0; i < frames; ++i)
        engine::Runtime::get().frame();
    backend->setClearColor(engine::Color::black());
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame, file);
}
