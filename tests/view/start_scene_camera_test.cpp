/*
 * A start-scene camera circles a target at a radius, with a pitch and a turn, and is moved in two
 * ways. Placement uses up the pan and zoom values of a touch source, while TransformCameraTo and
 * DefaultLocation bring the camera to a given place, at once or as a lerp over several frames. The
 * fixture starts a running game, listens for the camera event to tell a real move from none, and
 * enables the camera last, since enabling places it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/events/event_manager.h"
#include "core/events/screen_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "support/keeping_player.h"
#include "support/running_game.h"
#include "view/camera/camera_move_common_super_initial.h"
#include "view/camera/camera_move_touch.h"

namespace {

using core::GameMode_EventManager;
using view::CameraMoveCommonSuperInitial;

struct MoveCounter {
    int moves = 0;
    void OnUpdatedCamera(core::UpdatedCameraEvent&) { ++moves; }
};

// A start-scene camera pitched 30 degrees down, placed on enable, with a touch source.
class StartSceneCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_NE(startRunningGame(), nullptr);
        GameMode_EventManager::AddListener<core::UpdatedCameraEvent>(&counter,
                                                                     &MoveCounter::OnUpdatedCamera);
        object = engine::GameObject::create("StartCamera");
        // The first placement happens on enable and reads the source and the angle bounds, so the
        // object stays inactive until they are set.
        object->setActive(false);
        object->transform().setRotation(engine::Quat::euler(30, 45, 0));
        source = object->addComponent<view::CameraMoveTouch_CEO>();
        camera = object->addComponent<CameraMoveCommonSuperInitial>();
        camera->currentCameraMove = source;
        camera->minAngle = 10;
        camera->maxAngle = 60;
        object->setActive(true);
    }
    void TearDown() override {
        // The event manager was given the address of a member of this fixture, so the listener has
        // to go before the fixture does.
        GameMode_EventManager::RemoveListener<core::UpdatedCameraEvent>(
            &counter, &MoveCounter::OnUpdatedCamera);
        engine::destroyImmediate(object);
    }

    MoveCounter counter;
    engine::GameObject* object = nullptr;
    view::CameraMoveTouch_CEO* source = nullptr;
    CameraMoveCommonSuperInitial* camera = nullptr;
};

TEST_F(StartSceneCameraTest, FirstPlacementKeepsAPitchInsideTheBoundsAtTheSmallestRadius) {
    // The names follow the drag direction, not the axis: yRotation holds the pitch of 30 about x,
    // and xRotation the turn of 45 about y.
    EXPECT_NEAR(camera->yRotation, 30, 1e-3f);
    EXPECT_NEAR(camera->xRotation, 45, 1e-3f);
    EXPECT_FLOAT_EQ(camera->currentRadius, 0.5f);
    EXPECT_NEAR(engine::Vec3::distance(object->transform().position(), {}), 0.5f, 1e-4f)
        << "half a unit from the target at the origin";
    ASSERT_TRUE(camera->target);
    EXPECT_EQ(camera->target->name(), "CameraMoveTarget");
    EXPECT_FALSE(camera->isCameraHorizontalRotationEnabled);
}

TEST_F(StartSceneCameraTest, AZoomClampedToTheOldRadiusRaisesNoEventButARealOneDoes) {
    camera->isCameraZoomEnabled = true;
    // Counting starts afresh, so a move raised by the placement in SetUp is left out.
    counter.moves = 0;
    // A positive zoom goes inwards. The radius is already at its minimum of 0.5, so clamping
    // brings it back to the same value and nothing has moved.
    source->controlZoom = 5;  // further in than the minimum
    camera->Placement();
    EXPECT_FLOAT_EQ(camera->currentRadius, 0.5f);
    EXPECT_EQ(counter.moves, 0);
    EXPECT_FLOAT_EQ(source->controlZoom, 0) << "the zoom is used up";

    // A negative zoom goes outwards, by zoomSpeed for each unit, and this time the radius really
    // changes.
    source->controlZoom = -2;
    camera->Placement();
    EXPECT_FLOAT_EQ(camera->currentRadius, 0.5f + 2 * source->zoomSpeed);
    EXPECT_EQ(counter.moves, 1);
}

TEST_F(StartSceneCameraTest, PanningKeepsTheTargetOnTheFloorAndPitchIsClamped) {
    camera->isCameraPanEnabled = true;
    camera->ApplyVerticalOffset();
    source->controlXPan = 1;
    camera->Placement();
    EXPECT_FLOAT_EQ(camera->target->transform().position().y, 0);
    EXPECT_GT(engine::Vec3::distance(camera->target->transform().position(), {}), 0.1f);

    struct Case {
        float angle, min, max, clamped;
    };
    // Whole turns are taken off before clamping: -370 becomes -10 and 400 becomes 40, both within
    // their bounds. Clamping first would give -20 and 60. The 5 is simply raised to the minimum of
    // 10.
    for (const Case& c : {Case{30, 10, 60, 30}, Case{-370, -20, 60, -10}, Case{400, 0, 60, 40},
                          Case{5, 10, 60, 10}})
        EXPECT_FLOAT_EQ(CameraMoveCommonSuperInitial::ClampAngle(c.angle, c.min, c.max), c.clamped)
            << c.angle;
}

// The setup carries its own position and rotation, so no scene object has to stand at the
// destination.
core::CameraSetup customSetup(engine::Vec3 at, engine::Quat turn) {
    core::CameraSetup setup;
    setup.targetType = core::CameraTargetType::CUSTOM;
    setup.targetTransform = std::make_shared<core::TransformCopy>();
    setup.targetTransform->position = at;
    setup.targetTransform->rotation = turn;
    return setup;
}

TEST_F(StartSceneCameraTest, ALerpEndsOnceItsTimeIsUpWithTheTargetTheRadiusAhead) {
    // A quarter of a second is exact in binary, so the summed time has no rounding error and the
    // frame that ends the lerp is certain.
    engine::Runtime::get().setFixedDelta(0.25f);
    const engine::Vec3 destination{0, 2, -6};
    camera->TransformCameraTo(customSetup(destination, engine::Quat::euler(10, 0, 0)), true);
    // The step at 1.25 s is the first to find the time up.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Runtime::get().frame();
        EXPECT_TRUE(camera->isLerpingCamera) << "frame " << frame;
    }
    engine::Runtime::get().frame();
    EXPECT_FALSE(camera->isLerpingCamera);
    EXPECT_NEAR(engine::Vec3::distance(object->transform().position(), destination), 0, 1e-4f);
    // The target is expected on the camera's line of sight, its forward axis being z, at the
    // current radius.
    const engine::Vec3 ahead =
        object->transform().position() +
        object->transform().rotation() * engine::Vec3{0, 0, camera->currentRadius};
    EXPECT_NEAR(engine::Vec3::distance(camera->target->transform().position(), ahead), 0, 1e-3f);
    // Once the lerp is over the camera is placed from target, angles and radius again. It would
    // jump here if those had not been brought into line with the new place.
    engine::Runtime::get().frame();
    EXPECT_NEAR(engine::Vec3::distance(object->transform().position(), destination), 0, 1e-3f)
        << "free control keeps the place it reached";
}

TEST_F(StartSceneCameraTest, AnUnknownTargetTypeIsLoggedAndTheMoveStillRuns) {
    engine::LogCapture log;
    core::CameraSetup setup = customSetup({3, 1, 0}, engine::Quat::identity());
    setup.targetType = core::CameraTargetType::REFOCUS;
    camera->TransformCameraTo(setup, false);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Unknown targettype: REFOCUS"));
    // No frame has run: with false as second argument the camera is moved within the call, even
    // though the type was refused.
    EXPECT_NEAR(engine::Vec3::distance(object->transform().position(), {3, 1, 0}), 0, 1e-4f);
}

TEST_F(StartSceneCameraTest, TheDefaultLocationStandsBehindThePlayerByTheStartingValues) {
    auto* mode = engine::GameObject::create("GameMode")->addComponent<PlayerMode>();
    mode->startRoutine(mode->Init(nullptr));
    auto* player = engine::GameObject::create("Player")->addComponent<KeepingPlayer>();
    mode->setPlayer(player);
    // The player was given to this mode and not to the camera, so the test first makes sure that
    // it is the current one.
    ASSERT_EQ(core::GameMode_Base::Get(), mode);
    player->transform().setPosition({2, 0, 1});
    player->transform().setRotation(engine::Quat::identity());
    camera->useStartingValues = true;
    camera->StartingRotation = 90;
    camera->DefaultLocation(true);
    // Turned a quarter to the right, the player's forward is +x: the camera stands 3 behind it.
    EXPECT_NEAR(engine::Vec3::distance(object->transform().position(), {-1, 3, 1}), 0, 1e-4f);
    // The camera stands (-3, 3, 0) from the player, so the radius is the square root of 9 + 9,
    // about 4.24, and the target is the player's own position.
    EXPECT_NEAR(camera->currentRadius, std::sqrt(18.0f), 1e-4f);
    EXPECT_NEAR(engine::Vec3::distance(camera->target->transform().position(), {2, 0, 1}), 0,
                1e-4f);

    // The flag works the other way round from the one of TransformCameraTo: true places the camera
    // at once, false starts a lerp.
    camera->DefaultLocation(false);
    EXPECT_TRUE(camera->isLerpingCamera) << "a glide back there";
}

}  // namespace
