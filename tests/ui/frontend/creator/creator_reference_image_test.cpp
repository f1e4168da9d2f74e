/*
 * Draws the creator with its torso panel open on a headless backend and compares the captured
 * frame with a stored picture.
 */
#include <filesystem>

#include "../../../support/reference_image.h"
#include "character_creator_fixture.h"
#include "engine/platform/sdl_backend.h"
#include "engine/ui/canvas_pass.h"

// VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='CreatorTest.TheTorsoPanel*'
TEST_F(CreatorTest, TheTorsoPanelLooksAsStored) {
    auto backend = engine::HeadlessBackend::create(640, 360);
    ASSERT_TRUE(backend);
    ASSERT_TRUE(backend->drawing());
    // The same size as the backend, set before the creator opens so that its layout fits the
    // picture.
    engine::ui::Screen::setSize(640, 360);
    dress({});
    ui::UICharacterCreator* creator = openCreator();
    ASSERT_TRUE(creator);
    press(creator->torsoButton);
    frames(30);
    backend->setClearColor(engine::Color::black());
    // Without this pass the capture would hold no canvases, only the clear colour.
    backend->addCanvasPass(engine::ui::collectCanvases);
    engine::Texture frame;
    ASSERT_TRUE(backend->capture(frame));
    expectMatchesReference(frame,
                           std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "creator_torso.png");
}
