#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/image_codec.h"
#include "engine/render/texture.h"

// Compares a drawn frame with a stored PNG. After a deliberate change to the drawing, write the
// references again and look at them before committing: run the test binary with
// VANTARO_UPDATE_REFERENCES=1 and a --gtest_filter for the test. Another driver may place a few
// edge pixels otherwise: `wrongPixelsAllowed` lets that many differ.
inline void expectMatchesReference(const engine::Texture& frame, const std::filesystem::path& file,
                                   int tolerance = 12, int wrongPixelsAllowed = 0) {
    if (std::getenv("VANTARO_UPDATE_REFERENCES")) {
        std::string png;
        ASSERT_TRUE(engine::encodePng(frame, png).ok);
        ASSERT_TRUE(engine::writeFileAtomic(file, png).ok);
        GTEST_SKIP() << "wrote " << file;
    }
    auto bytes = engine::readFile(file);
    ASSERT_TRUE(bytes) << file << " is missing; write it with VANTARO_UPDATE_REFERENCES=1";
    engine::Texture reference;
    ASSERT_TRUE(engine::decodeImage(*bytes, reference).ok);
    ASSERT_EQ(reference.width(), frame.width());
    ASSERT_EQ(reference.height(), frame.height());
    int worst = 0, wrongPixels = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            engine::Rgba8 a = frame.pixel(x, y), b = reference.pixel(x, y);
            int off = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                std::abs(a.a - b.a)});
            worst = std::max(worst, off);
            wrongPixels += off > tolerance;
        }
    EXPECT_LE(wrongPixels, wrongPixelsAllowed) << "largest channel difference " << worst;
}
