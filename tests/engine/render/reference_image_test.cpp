#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/file_io.h"
#include "engine/render/image_codec.h"
#include "render/canvas_fixture.h"

// Compares a drawn frame with a stored PNG under tests/engine/reference/. After a deliberate
// change to the drawing, write the references again and look at them before committing:
//   VANTARO_UPDATE_REFERENCES=1 ./engine_tests --gtest_filter='ReferenceImage*'
namespace {

using engine::Color;
using namespace engine::render;

constexpr int kTolerance = 12;  // per channel: font hinting and rounding may move a little

class ReferenceImage : public CanvasDrawingTest {
  protected:
    void compareWith(const std::string& name) {
        engine::Texture frame = draw();
        std::filesystem::path file = std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / name;
        if (std::getenv("VANTARO_UPDATE_REFERENCES")) {
            std::string png;
            ASSERT_TRUE(engine::encodePng(frame, png).ok);
            ASSERT_TRUE(engine::writeFileAtomic(file, png).ok);
            GTEST_SKIP() << "wrote " << file;
        }
        auto bytes = engine::readFile(file);
        ASSERT_TRUE(bytes) << file << " is missing; see the top of this file to write it";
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
                wrongPixels += off > kTolerance;
            }
        EXPECT_EQ(wrongPixels, 0) << "largest channel difference " << worst;
    }
};

TEST_F(ReferenceImage, PanelWithButtonAndText) {
    auto frameTexture = std::make_shared<engine::Texture>(6, 6);
    frameTexture->fill({230, 230, 240, 255});
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 5; ++x)
            frameTexture->setPixel(x, y, {60, 70, 90, 255});
    backend->setClearColor({0.09f, 0.1f, 0.13f, 1});
    NineSlice panel{{2, 2, 60, 44}, Color::white(), frameTexture, 1, 1, 1, 1};
    Quad button{{8, 24, 48, 16}, Color{0.77f, 0.23f, 0.19f, 1}};
    Quad bar{{8, 8, 48, 4}, Color{0.3f, 0.8f, 0.4f, 1}};
    bar.fill = {FillMethod::Horizontal, 0, 0.6f};
    TextRun label{12, 21, "Play 1-0", FontStyle{11}, Color{1, 0.85f, 0.2f, 1}};
    label.strikethrough = true;
    TextRun caption{14, 36, "Start", FontStyle{12, true}, Color::white()};
    list.commands = {panel, bar, label, button, caption};
    compareWith("panel_button_text.png");
}

}  // namespace
