#include <filesystem>

#include "../../support/reference_image.h"
#include "../framework/screen_fixture.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"

// The test screen (a button and a rich-text label) drawn headless, against
// tests/ui/reference/test_screen.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='ScreenReferenceImage*'
class ScreenReferenceImage : public ScreenTest {};

TEST_F(ScreenReferenceImage, TheTestScreenLooksAsStored) {
    constexpr int kWidth = 320, kHeight = 180;
    auto backend = engine::HeadlessBackend::create(kWidth, kHeight);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->drawing()) << "no OpenGL context on the surfaceless platform";
    engine::ui::Screen::setSize(kWidth, kHeight);
    layout::spawnTestScreenCanvas();
    backend->setClearColor(engine::Color::black());
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame,
                           std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "test_screen.png");
}
