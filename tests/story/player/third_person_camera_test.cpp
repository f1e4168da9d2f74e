/*
 * Checks how the start-scene camera answers ThirdPersonCameraEvent: true locks it and hands it the
 * player's anchor, false releases both. The fixture places the player, the anchor and the camera
 * and gives the anchor to the player. Each test then sends the event and watches the camera's
 * transform over the following frames.
 */
#include <gtest/gtest.h>

#include "core/events/camera_events.h"
#include "story_player_fixture.h"
#include "view/camera/camera_move_common_super_initial.h"

namespace {

using core::GameMode_EventManager;

// The start-scene camera follows the story player's third-person anchor while it is locked.
class ThirdPersonStartCameraTest : public StoryPlayerTest {
  protected:
    void SetUp() override {
        StoryPlayerTest::SetUp();
        spawnPlayer();
        anchor =
            engine::GameObject::create("ThirdPersonAnchor")->addComponent<core::CameraAnchor>();
        anchor->transform().setPosition({0, 3, -4});
        anchor->verticalOffset = 1.5f;
        player->ThirdPersoncameraAnchor = anchor;
        auto* object = engine::GameObject::create("StartCamera");
        // Level with the anchor and 10 units from it along z, so there is a clear distance to
        // glide.
        object->transform().setPosition({0, 3, 6});
        camera = object->addComponent<view::CameraMoveCommonSuperInitial>();
        rt().frame();
    }

    core::CameraAnchor* anchor = nullptr;
    view::CameraMoveCommonSuperInitial* camera = nullptr;
};

TEST_F(ThirdPersonStartCameraTest, OnlyWhileActiveTheCameraGlidesToTheAnchorLookingAtThePlayer) {
    GameMode_EventManager::TriggerEvent(core::ThirdPersonCameraEvent(true));
    EXPECT_TRUE(camera->CameraLocked);
    ASSERT_EQ(camera->ReachTarget.get(), anchor);
    EXPECT_FLOAT_EQ(camera->lookAtverticalOffset.y, 1.5f);

    const float before = engine::Vec3::distance(camera->transform().position(), {0, 3, -4});
    for (int i = 0; i < 30; ++i)
        rt().frame();
    // From a start 10 units away, the 30 frames, half a second, must bring the camera under 9. The
    // bound asks for progress, not arrival.
    const float after = engine::Vec3::distance(camera->transform().position(), {0, 3, -4});
    EXPECT_LT(after, before * 0.9f) << "it moves towards the anchor";
    const engine::Vec3 towardsPlayer = (player->transform().position() + engine::Vec3{0, 1.5f, 0}) -
                                       camera->transform().position();
    // Forward is +z, so turning that axis by the rotation gives the view direction. A dot product
    // above 0.999 allows an error of about 2.5 degrees.
    const engine::Vec3 facing = camera->transform().rotation() * engine::Vec3{0, 0, 1};
    EXPECT_GT(engine::Vec3::dot(facing, towardsPlayer.normalized()), 0.999f)
        << "it looks at the player, raised by the anchor's offset";

    GameMode_EventManager::TriggerEvent(core::ThirdPersonCameraEvent(false));
    EXPECT_FALSE(camera->CameraLocked);
    EXPECT_FALSE(camera->ReachTarget);
}

TEST_F(ThirdPersonStartCameraTest, WithoutAnAnchorTheCameraOnlyLocks) {
    player->ThirdPersoncameraAnchor = {};
    GameMode_EventManager::TriggerEvent(core::ThirdPersonCameraEvent(true));
    EXPECT_TRUE(camera->CameraLocked);
    EXPECT_FALSE(camera->ReachTarget);
    const engine::Vec3 at = camera->transform().position();
    rt().frame();
    EXPECT_EQ(camera->transform().position(), at) << "a locked camera without anchor stays";
}

}  // namespace
