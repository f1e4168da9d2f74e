#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../support/reference_image.h"
#include "render/canvas_fixture.h"

// Draws small lists and compares them with PNGs under tests/engine/reference/. After a deliberate
// change to the drawing, write the references again and look at them before committing:
//   VANTARO_UPDATE_REFERENCES=1 ./engine_tests --gtest_filter='ReferenceImage*'
namespace {

using engine::Color;
using namespace engine::render;

class ReferenceImage : public CanvasDrawingTest {
  protected:
    void compareWith(const std::string& name) {
        expectMatchesReference(draw(), std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / name);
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
