// A new game's club in the game's own cut-scene scene: its team presentation at the second
// caption, drawn headless against tests/ui/reference/team_presentation.png
//   (VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='PresentationScene*'),
// and its end, which starts the league and takes the club home.

#include <filesystem>
#include <set>

#include "../../support/reference_image.h"
#include "characters/customizer.h"
#include "club/game_mode_ceo.h"
#include "club/house/first_house_fixture.h"
#include "core/localization/locale_manager.h"
#include "engine/core/background_files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/world/camera.h"
#include "engine/world/mesh_renderer.h"
#include "support/headless_drawing.h"
#include "view/camera/take_camera_shot.h"
#include "view/cinematics/ceo_cinematic_presentations_controller.h"

namespace {

using Controller = view::CEOCinematicPresentationsController;

// Every test plays the real way into the cut scene, from the main menu through founding a club,
// and then steps frames by hand. The tests time themselves by the controller's GlobalDuration, so
// they do not depend on a fixed length.
class PresentationScene : public FirstHouseTest {
  protected:
    // The founded club in the cut-scene scene, its presentation started.
    Controller* presentTheTeam() { return present(club::CEOCinematicType::PresentacionEquipo); }
    Controller* present(club::CEOCinematicType type) {
        core::SceneLoader::LoadScene(core::SceneType::MAIN);
        arriveIn("Main");
        DB::SaveGame::CreateNewGame(core::GameType::CEO_MODE);
        arriveIn("CEO_Customize_Menu");
        // Only marks the team creation scene as the current one, without loading it, before the
        // founding is finished.
        core::SceneLoader::setActualSceneForTesting(core::SceneType::CEO_CREATE_TEAM);
        // An EXPECT, since gtest's fatal assertions cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(club_flow::ClubFounding::finish(club_flow::ClubFounding::defaultClub()));
        first_house::skipTheStory();
        // Set before the scene is loaded, so the type is in place when the controller starts
        // there.
        club::cinematicPort().setCinematicType(type);
        core::SceneLoader::LoadScene(core::SceneType::CEO_CINEMATICS);
        arriveIn("Ceo_CutScene_Present");
        Controller* controller = nullptr;
        // Finding the controller is not enough: the tests read taCinem->GlobalDuration straight
        // away, so the wait also covers taCinem.
        runUntil([&] {
            auto found = rt().findObjectsOfType<Controller>();
            controller = found.empty() ? nullptr : found.front();
            return controller && controller->taCinem;
        });
        return controller;
    }
    void seconds(float value) {
        // Runs 60 frames for a second, rounded to the nearest frame: 1.5 gives 90.
        for (int i = 0; i < static_cast<int>(value * 60 + 0.5f); ++i)
            rt().frame();
    }
};

TEST_F(PresentationScene, TheTeamPresentationAtItsSecondCaptionLooksAsStored) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(640, 360));
    engine::ui::Screen::setSize(640, 360);
    Controller* controller = presentTheTeam();
    ASSERT_NE(controller, nullptr);
    int gamers = 0;
    for (const auto& member : controller->game_actors) {
        // The comparison adds 1 for a gamer and 0 for anyone else.
        gamers += member.type == Controller::ActorType::Gamer;
        EXPECT_FALSE(member.actor->getComponentsInChildren<engine::Renderer>(true).empty())
            << "every actor has a body";
    }
    EXPECT_EQ(gamers, 5);
    // Captions change at each third of the duration. With 12 seconds this stops at 4.5, half a
    // second into the second caption, whose index is 1.
    seconds(controller->taCinem->GlobalDuration / 3 + 0.5f);
    ASSERT_EQ(controller->currentTextCounter, 1);
    ASSERT_NE(controller->cinematicText, nullptr);
    EXPECT_EQ(controller->cinematicText->text(),
              core::LocaleManager::getLiteral("_ui_cinematic_team_presentation_2"));
    // The canvases are drawn as an extra pass, added before the frame is taken so that the caption
    // is part of the picture.
    drawing.backend->addCanvasPass(engine::ui::collectCanvases);
    expectMatchesReference(drawing.frame(), std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) /
                                                "team_presentation.png");
    engine::ui::Screen::clearSize();
    drawing.detach();
}

// Characters face +z unturned; everyone on the stage shows the stage camera their face from
// their entrance to the last caption, and no other character of the club stands in its sight.
TEST_F(PresentationScene, EveryPresentedActorFacesTheStageCameraAndNoOneElseIsInSight) {
    Controller* controller = presentTheTeam();
    ASSERT_NE(controller, nullptr);
    engine::GameObject* stage = engine::GameObject::find("Camera_Presentation");
    ASSERT_NE(stage, nullptr);
    auto* camera = stage->getComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(controller->game_actors.empty());
    // Gathers the actors over all three moments, so that the last loop can tell them from the
    // club's other characters.
    std::set<const engine::GameObject*> actors;
    const float duration = controller->taCinem->GlobalDuration;
    float now = 0;
    // After everyone has entered, at the second caption and just before the scene ends.
    for (float at : {1.5f, duration / 3 + 0.5f, duration - 0.3f}) {
        // seconds() moves on from the present moment, so only the difference is run. With a
        // duration of 12 the stops are 1.5, 4.5 and 11.7, reached in steps of 1.5, 3 and 7.2.
        seconds(at - now);
        now = at;
        for (const auto& member : controller->game_actors) {
            ASSERT_TRUE(member.actor) << at << " s";
            actors.insert(member.actor.get());
            const engine::Transform& body = member.actor->transform();
            engine::Vec3 toCamera = stage->transform().position() - body.position();
            // Height is dropped so that only the heading counts. A dot product above 0.8 means the
            // actor is turned less than about 37 degrees away from the camera.
            toCamera.y = 0;
            EXPECT_GT(engine::Vec3::dot(body.forward(), toCamera.normalized()), 0.8f)
                << member.actor->name() << " at " << at << " s";
        }
    }
    for (auto* looks : rt().findObjectsOfType<characters::Customizer>()) {
        const engine::Transform* root = &looks->transform();
        // The customizer may sit below the character's top object, so the climb to the root comes
        // before the comparison with the actors.
        while (root->parent())
            root = root->parent();
        if (actors.count(&root->gameObject())) continue;
        // A viewport point is in sight when x and y lie between 0 and 1 and z is in front of the
        // camera. Only the root's position is tested, not the whole body.
        const engine::Vec3 seen = camera->WorldToViewportPoint(root->position());
        EXPECT_FALSE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << root->gameObject().name() << " stands on the stage";
    }
}

TEST_F(PresentationScene, TheTeamPresentationStartsTheLeagueThenTheHouse) {
    Controller* controller = presentTheTeam();
    ASSERT_NE(controller, nullptr);
    // Runs a little past the end, so the closing step has set the period and the pending state
    // before the house is awaited.
    seconds(controller->taCinem->GlobalDuration + 1.2f);
    EXPECT_EQ(club::GameMode_CEO::getCurrentTimePeriod(),
              club::GameMode_CEO::CEOGamePeriod::Period_League);
    EXPECT_EQ(club::GameMode_CEO::getPendingSpecialState(),
              club::GameMode_CEO::CEOPendingSpecialState::LeagueStart);
    arriveIn("House_Team_Garage");
}

TEST_F(PresentationScene, TheCeosPresentationTakesTheHiringPhotoAtItsThirdCaption) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(320, 180));
    // A photo left by an earlier run would break the first check and make the second one
    // meaningless. Removing a file that is not there is no error.
    std::filesystem::remove(view::TakeCameraShot::shotPath());
    Controller* controller = present(club::CEOCinematicType::PresentacionCEO);
    ASSERT_NE(controller, nullptr);
    // Stops half a second before the third caption; the one second run below ends half a second
    // after it, so the photo must be taken in between.
    seconds(controller->taCinem->GlobalDuration * 2 / 3 - 0.5f);
    // Also needed before the negative check: a photo taken too early could still be waiting to be
    // written and go unseen.
    engine::background_files::finishAll();
    EXPECT_FALSE(std::filesystem::exists(view::TakeCameraShot::shotPath()));
    seconds(1);
    engine::background_files::finishAll();  // the photo is written by the file worker
    EXPECT_TRUE(std::filesystem::exists(view::TakeCameraShot::shotPath()));
    drawing.detach();
}

}  // namespace
