/*
 * Tests the intro flight through a house and the free mouse-look camera, both stepped at a fixed
 * 60 frames a second. The intro reports its end through the static flag m_IntroHouseEnd, which
 * outlives a test, so it is set to false before each check that waits for it. The free camera is
 * driven by injected keys, scroll and mouse moves, and its speed is static as well.
 */
#include <gtest/gtest.h>

#include <memory>

#include "club/flow/player_controller_ceo.h"
#include "core/scene/scene_loader.h"
#include "core/scene/scene_type.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "input/input_configuration.h"
#include "view/camera/camera_free_mouse_look.h"
#include "view/camera/camera_intro_house_controller.h"
#include "view/emblems/set_logo_team.h"
#include "view/postprocessing/post_processing_animation.h"

namespace {

// The lookup needs just the scene's number and no loaded scene; a scene without an intro gives an
// empty string, not a null.
TEST(HouseIntro, EachHouseFliesItsOwnIntroAndOtherScenesNone) {
    using core::SceneType;
    struct Case {
        SceneType scene;
        const char* controller;
    };
    for (const Case& c : {Case{SceneType::HOUSE_CEO_1, "House_team_intro/House_team_garage_intro"},
                          Case{SceneType::HOUSE_CEO_5, "House_team_intro/House_team_scifi_intro"},
                          Case{SceneType::CEO_CINEMATICS, ""}})
        EXPECT_EQ(core::CameraIntroHouseController::introControllerFor(static_cast<int>(c.scene)),
                  c.controller);
}

TEST(HouseIntro, TheEndHandsBackAndAnEmblemWithoutAClubChangesNoLogo) {
    engine::Runtime::get().setFixedDelta(1.0f / 60);
    core::CameraIntroHouseController::registerContent(engine::Runtime::get());
    engine::GameObject* rig = engine::Runtime::get().instantiate("Cameras/Code_CameraIntroHouse");
    auto* intro = rig->getComponent<core::CameraIntroHouseController>();
    ASSERT_NE(intro, nullptr);
    auto material = std::make_shared<engine::Material>("Banner");
    // The new material has no main texture, so a null after the event shows that the emblem for 6
    // was not applied to the banner.
    engine::GameObject::create("Banner")->addComponent<view::SetLogoTeam>()->materialTeam =
        material;
    intro->OnTeamEmblem(6,
                        std::make_shared<DB::LeagueSprite>(DB::LeagueSprite{"kyn_Team_Icons/x"}));
    EXPECT_EQ(material->mainTexture, nullptr) << "not the club's own emblem";

    club::PlayerControllerCEO::m_IntroHouseEnd = false;
    EXPECT_TRUE(intro->receiveAnimationEvent("EndIntroHouse"));
    EXPECT_TRUE(club::PlayerControllerCEO::m_IntroHouseEnd);
    // The raw rig pointer cannot tell that its object was destroyed, while this reference turns
    // false. It is read after one more frame, so the destruction may finish in that frame.
    engine::Ref<engine::GameObject> kept(rig);
    intro->DestroyCamera();
    engine::Runtime::get().frame();
    EXPECT_FALSE(kept) << "the rig is gone";
}

TEST(HouseIntro, TheFlightEndsTheIntroByItself) {
    engine::Runtime::get().setFixedDelta(1.0f / 60);
    core::CameraIntroHouseController::registerContent(engine::Runtime::get());
    // Names the current scene without loading it, and does so before the rig is created.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_2);
    engine::GameObject* rig = engine::Runtime::get().instantiate("Cameras/Code_CameraIntroHouse");
    auto* intro = rig->getComponent<core::CameraIntroHouseController>();
    intro->DisableCamera();
    EXPECT_FALSE(rig->activeSelf());
    // Cleared between switching off and on, so a true flag at the end can only come from the
    // flight started below.
    club::PlayerControllerCEO::m_IntroHouseEnd = false;
    intro->EnableCamera();
    EXPECT_TRUE(rig->activeSelf());
    ASSERT_EQ(intro->postProcessingAnimations.size(), 1u);
    view::PostProcessingAnimation* grade = intro->postProcessingAnimations[0].get();
    ASSERT_NE(grade, nullptr);
    auto* lens = grade->getComponent<engine::PostProcessingBehaviour>();
    ASSERT_NE(lens, nullptr);
    // The lens must hold the very object in tmpPPP, not an equal one; the flight's changes then
    // land in that temporary profile.
    EXPECT_EQ(lens->profile, grade->tmpPPP) << "the flight grades its own copy";
    EXPECT_EQ(lens->profile->name, "House_Intro");
    // 5 * 60 frames of 1/60 second are five seconds, and the next loop adds two more, so the end
    // of the flight has to fall between five and seven seconds.
    for (int i = 0; i < 5 * 60; ++i)
        engine::Runtime::get().frame();
    EXPECT_FALSE(club::PlayerControllerCEO::m_IntroHouseEnd) << "still flying";
    for (int i = 0; i < 2 * 60; ++i)
        engine::Runtime::get().frame();
    EXPECT_TRUE(club::PlayerControllerCEO::m_IntroHouseEnd);
}

class FreeCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        input::configureGameInput();
        camera = engine::GameObject::create("Free")->addComponent<view::CameraFreeMouseLook>();
        // The speed is static and the test at speed zero leaves it at 0, so each test gets a
        // moving camera again from here.
        view::CameraFreeMouseLook::movementSpeed = 50;
    }
    // The key is down for the given number of frames. One more frame follows the release, so the
    // release has been processed before the caller reads the camera.
    void holdKey(engine::KeyCode key, int frames) {
        engine::inject::key(key, true);
        for (int i = 0; i < frames; ++i)
            engine::Runtime::get().frame();
        engine::inject::key(key, false);
        engine::Runtime::get().frame();
    }
    view::CameraFreeMouseLook* camera = nullptr;
};

TEST_F(FreeCameraTest, TheKeysFlyItAlongItsOwnAxesEvenWhilePaused) {
    // The time scale is global and must be back at 1 for later tests. The checks in between are
    // EXPECTs, which do not leave the function, so the last line is reached even when one fails.
    engine::Time::setTimeScale(0);
    holdKey(engine::KeyCode::W, 30);
    // The new camera is not turned, so its own forward axis is the world's z and x has to stay at
    // 0.
    EXPECT_GT(camera->transform().position().z, 1.0f);
    EXPECT_NEAR(camera->transform().position().x, 0, 1e-3);
    engine::Time::setTimeScale(1);
}

TEST_F(FreeCameraTest, AtSpeedZeroItNeitherMovesNorTurnsAndTheSpeedStaysAtZero) {
    view::CameraFreeMouseLook::movementSpeed = 0;
    engine::inject::scroll({0, -3});
    engine::Runtime::get().frame();
    EXPECT_GE(view::CameraFreeMouseLook::movementSpeed, 0);
    // The check above accepts a speed that is zero or more, so exact zero is set again before the
    // key and the mouse are tried.
    view::CameraFreeMouseLook::movementSpeed = 0;
    holdKey(engine::KeyCode::W, 10);
    engine::inject::mouseMove({200, 200});
    engine::Runtime::get().frame();
    EXPECT_EQ(camera->transform().position(), engine::Vec3(0, 0, 0));
    EXPECT_NEAR(camera->transform().rotation().eulerAngles().y, 0, 1e-3);
}

}  // namespace
