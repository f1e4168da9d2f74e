// The billboard turns to the club camera, and stays put without one.

#include <gtest/gtest.h>

#include "club/club_team_fixture.h"
#include "core/camera/camera_holder.h"
#include "core/camera/game_mode_camera_manager.h"
#include "engine/world/camera.h"
#include "ui/framework/small_components.h"

namespace {

// The club fixture supplies the mode that owns the active camera; forwardOf reads the billboard's
// forward vector after each frame.
class LookAtCameraTest : public ClubTeamTest {
  protected:
    static engine::Vec3 forwardOf(engine::GameObject& billboard) {
        return billboard.transform().forward();
    }
};

TEST_F(LookAtCameraTest, TheBillboardFacesTheActiveClubCameraEveryFrame) {
    auto* billboard = engine::GameObject::create("Billboard");
    billboard->addComponent<ui::LookAtCamera>();
    // No club mode is running yet, so there is no camera to turn to and the frame leaves the
    // default forward of (0, 0, 1).
    engine::Runtime::get().frame();
    EXPECT_NEAR(forwardOf(*billboard).z, 1, 1e-4);

    loadClub({{1, kClub, 1}});
    startClub();
    auto* cameras = mode->gameObject().addComponent<core::GameMode_CameraManager>();
    mode->startRoutine(mode->InitializeAll());
    auto* rig = engine::GameObject::create("CameraRig");
    auto* holder = rig->addComponent<core::CameraHolder>();
    holder->myCamera = engine::Ref<engine::Camera>(rig->addComponent<engine::Camera>());
    cameras->ChangeActiveCamera(holder);

    // The billboard sits at the origin, so the normalised camera position is the direction
    // expected: (10, 0, 0) gives (1, 0, 0) and (0, 0, -4) gives (0, 0, -1). Moving the camera
    // between frames proves that the turn is repeated and not made once.
    for (engine::Vec3 at : {engine::Vec3{10, 0, 0}, engine::Vec3{0, 0, -4}}) {
        rig->transform().setPosition(at);
        engine::Runtime::get().frame();
        engine::Vec3 expected = at.normalized();
        engine::Vec3 forward = forwardOf(*billboard);
        EXPECT_NEAR(forward.x, expected.x, 1e-4);
        EXPECT_NEAR(forward.y, expected.y, 1e-4);
        EXPECT_NEAR(forward.z, expected.z, 1e-4);
    }
}

}  // namespace
