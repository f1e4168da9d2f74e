#include <gtest/gtest.h>

#include <filesystem>

#include "../../../support/reference_image.h"
#include "club/house/first_house_fixture.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "engine/ui/canvas_pass.h"
#include "support/headless_drawing.h"

// A new game's character creator as the player first sees it, its character drawn beside its
// panels, against tests/ui/reference/creator_scene.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='CreatorSceneReferenceImage*'
namespace {

using CreatorSceneReferenceImage = FirstHouseTest;

TEST_F(CreatorSceneReferenceImage, TheCharacterStandsBesideTheCreatorsPanels) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(640, 360));
    drawing.backend->addCanvasPass(engine::ui::collectCanvases);
    core::SceneLoader::LoadScene(core::SceneType::MAIN);
    ASSERT_NO_FATAL_FAILURE(arriveIn("Main"));
    DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
    ASSERT_NO_FATAL_FAILURE(arriveIn("CEO_Customize_Menu"));
    // The camera's flight to the character and the screen's opening played out.
    for (int i = 0; i < 180; ++i)
        rt().frame();
    expectMatchesReference(drawing.frame(),
                           std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "creator_scene.png");
    drawing.detach();
}

}  // namespace
