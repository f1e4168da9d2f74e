/*
 * Tests the orbit camera, the set-ups that tell it where to go, and the input sources that steer
 * it. A set-up is held in currentCameraSetup while the camera approaches or follows its target,
 * and is released afterwards. Touch, pad and keyboard sources turn input into pan and zoom
 * controls and raise the matching flags on the camera, which then moves its floor point or its
 * wanted distance in the next frame. Most tests write these public fields directly, run single
 * frames and compare with worked values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/events/event_manager.h"
#include "core/camera/camera_setup.h"
#include "core/events/screen_events.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"
#include "engine/render/post_process_profile.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "support/running_game.h"
#include "view/camera/camera_move_common.h"
#include "view/camera/camera_move_keyboard.h"
#include "view/camera/camera_move_touch.h"

using core::CameraAnchor;
using core::CameraMoveCommon;
using core::CameraSetup;
using core::CameraTargetType;

namespace {

// Checks each axis by itself, so a failure names the axis that is off.
void expectNear(engine::Vec3 actual, engine::Vec3 wanted, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, wanted.x, tolerance);
    EXPECT_NEAR(actual.y, wanted.y, tolerance);
    EXPECT_NEAR(actual.z, wanted.z, tolerance);
}

TEST(CameraSetups, NewSetupsAnchorsAndCopiesCarryTheirDefaults) {
    CameraSetup setup;
    EXPECT_EQ(setup.targetType, CameraTargetType::INTERACTING_PROP);
    EXPECT_EQ(setup.FOV, -1);
    EXPECT_TRUE(setup.lookAtTarget);
    EXPECT_FALSE(setup.horizontalMovementOnly);
    EXPECT_EQ(setup.horizontalMovementOffset, (engine::Vec3{3, 0, 3}));

    engine::Runtime::get().setFixedDelta(1.0f / 60);
    auto* object = engine::GameObject::create("Seat_Camera");
    auto* anchor = object->addComponent<CameraAnchor>();
    object->transform().setPosition({1, 2, 3});
    const core::CameraSetupPtr first = anchor->GetSetup();
    EXPECT_EQ(first->targetType, CameraTargetType::CUSTOM);
    EXPECT_EQ(first->FOV, 20);
    EXPECT_TRUE(first->horizontalMovementOnly);
    // The anchor hands out one object and refreshes it on each call. A caller that kept the first
    // set-up therefore sees the new position as well.
    object->transform().setPosition({4, 5, 6});
    const core::CameraSetupPtr second = anchor->GetSetup();
    EXPECT_EQ(first.get(), second.get()) << "one set-up, refreshed";
    EXPECT_EQ(second->targetTransform->position, (engine::Vec3{4, 5, 6}));

    // Copying a set-up copies the pointer to its target, not the target. Moving it through the
    // copy also moves it for the anchor's set-up, so an independent set-up needs a target of its
    // own.
    CameraSetup copy(*second);
    copy.targetTransform->SetValues(7, 8, 9);
    EXPECT_EQ(second->targetTransform->position, (engine::Vec3{7, 8, 9})) << "the target is shared";
}

// A running game with the orbit camera on a rig at (0, 10, -10), its touch source beside it.
class OrbitCameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 60);
        // The width of 1000 enters the expected pan values below. The size is global, so TearDown
        // clears it for other tests.
        engine::ui::Screen::setSize(1000, 500);
        ASSERT_NE(startRunningGame(), nullptr);
        rig = engine::GameObject::create("Rig");
        rig->transform().setPosition({0, 10, -10});
        touch = rig->addComponent<view::CameraMoveTouch_CEO>();
        camera = rig->addComponent<CameraMoveCommon>();
        // Runs from 0 to 1 with a slope of 1 at both ends, a straight line, so the approach is not
        // eased.
        camera->CameraLerp_PositionPercentage =
            engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    }
    void TearDown() override { engine::ui::Screen::clearSize(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            engine::Runtime::get().frame();
    }
    // The target is a plain copy of a transform, so no game object is needed. With follow set, the
    // camera keeps holding the set-up after it has arrived.
    static core::CameraSetupPtr setupTo(engine::Vec3 target, bool follow = false) {
        auto setup = std::make_shared<CameraSetup>();
        setup->targetType = CameraTargetType::PLAYER;
        setup->followTarget = follow;
        auto copy = std::make_shared<core::TransformCopy>();
        copy->position = target;
        setup->targetTransform = copy;
        return setup;
    }

    engine::GameObject* rig = nullptr;
    view::CameraMoveTouch_CEO* touch = nullptr;
    CameraMoveCommon* camera = nullptr;
};

TEST_F(OrbitCameraTest, ALerpedMoveLandsOnceItsTimeHasPassed) {
    camera->TransformCameraTo(setupTo({6, 8, 0}), true);
    frames(1);
    EXPECT_TRUE(camera->currentCameraSetup) << "the first frame only starts the approach";
    int frame = 1;
    // At most 122 frames run in total: one that starts the approach, 120 for two seconds at 60
    // frames a second, and one to spare. The bound also ends the loop if the camera does not land.
    while (camera->currentCameraSetup && frame <= 121) {
        frames(1);
        ++frame;
    }
    EXPECT_FALSE(camera->currentCameraSetup) << "landed within the two seconds";
    expectNear(rig->transform().position(), {6, 8, 0});
    // The released set-up stays available as the last one.
    EXPECT_TRUE(camera->lastCameraSetup);
}

TEST_F(OrbitCameraTest, AnInstantMoveIsReleasedInItsFrameLookingAtTheFloor) {
    camera->TransformCameraTo(setupTo({0, 6, -6}), false);
    frames(1);
    EXPECT_FALSE(camera->currentCameraSetup);
    expectNear(rig->transform().position(), {0, 6, -6});
    // From {0, 6, -6} the origin lies 6 below and 6 ahead, so the camera looks down at 45 degrees
    // and its view meets the floor there.
    expectNear(camera->floorPoint->position(), {0, 0, 0}, 0.05f);
}

TEST_F(OrbitCameraTest, UnlockReleasesAnInstantFollowButNotALerpedOne) {
    struct Case {
        bool lerped;
        bool heldAfterUnlock;
    };
    for (Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.lerped ? "lerped" : "instant");
        camera->TransformCameraTo(setupTo({2, 6, -6}, true), c.lerped);
        frames(1);
        ASSERT_TRUE(camera->currentCameraSetup) << "a follow set-up stays held";
        core::GameMode_EventManager::TriggerEvent(core::UnlockCameraEvent());
        EXPECT_EQ(static_cast<bool>(camera->currentCameraSetup), c.heldAfterUnlock);
        // The lerped set-up is still held after the unlock, so it is dropped by hand and no case
        // leaves one behind.
        camera->currentCameraSetup.reset();
    }
}

TEST_F(OrbitCameraTest, PanningRightAtTheEdgeKeepsXAndStillMovesZ) {
    frames(1);
    camera->floorPoint->setPosition({camera->maxX, 0, 0});
    // The destination is set to where the rig already stands, so no unfinished approach is mixed
    // into the pan.
    camera->RealCameraDestiny_Position = rig->transform().position();
    touch->controlXPan = 1;
    touch->controlYPan = 1;
    camera->isCameraPanEnabled = true;
    frames(1);
    EXPECT_FLOAT_EQ(camera->floorPoint->position().x, camera->maxX);
    // A full control of 1 moves the floor point by 0.5 in a frame. The limit stops x alone, so z
    // still gets its whole step.
    EXPECT_NEAR(camera->floorPoint->position().z, 0.5f, 1e-4f);
    // Turning the control round takes x straight off the limit by a full step; being held at the
    // edge has stored up no extra movement.
    touch->controlXPan = -1;
    frames(1);
    EXPECT_NEAR(camera->floorPoint->position().x, camera->maxX - 0.5f, 1e-4f);
}

TEST_F(OrbitCameraTest, ZoomScalesTheWantedDistanceAndIgnoresValuesAboveOne) {
    struct Case {
        float zoom;
        float distance;
    };
    // The new distance is 8 * (1 - zoom): 0.5 gives 4 and -1 gives 16. A zoom of 1.5 would give
    // -4, behind the floor point, so the distance stays 8.
    for (Case c : {Case{0.5f, 4}, Case{-1, 16}, Case{1.5f, 8}}) {
        SCOPED_TRACE(c.zoom);
        frames(1);
        // The limits are set wide, so that neither 4 nor 16 is cut off and the bare formula shows.
        camera->minRadius = 1;
        camera->maxRadius = 100;
        camera->floorPoint->setPosition({0, 0, 0});
        rig->transform().setPosition({0, 0, -8});
        camera->RealCameraDestiny_Position = {0, 0, -8};
        camera->isCameraPanEnabled = false;
        camera->isCameraZoomEnabled = true;
        touch->controlZoom = c.zoom;
        frames(1);
        EXPECT_NEAR(camera->RealCameraDestiny_Position.magnitude(), c.distance, 1e-3f);
        camera->isCameraZoomEnabled = false;
    }
}

TEST_F(OrbitCameraTest, TheDefaultLocationFromTheOriginStandsAtTenUpAndFortyFiveDegrees) {
    camera->DefaultLocation(true);
    ASSERT_TRUE(camera->currentCameraSetup);
    // 7.07 is 10 * sin(45 degrees) on both x and z. That makes a horizontal distance of 10, equal
    // to the height, so the view falls at 45 degrees.
    expectNear(camera->currentCameraSetup->targetTransform->position, {7.07f, 10, 7.07f});
    EXPECT_EQ(camera->currentCameraSetup->targetType, CameraTargetType::PLAYER);
}

TEST_F(OrbitCameraTest, ASetupWithoutATargetIsRefused) {
    // A fresh set-up has no target transform. It is turned away on the call itself, so no later
    // frame has to deal with a missing target.
    camera->TransformCameraTo(std::make_shared<CameraSetup>(), true);
    EXPECT_FALSE(camera->currentCameraSetup);
}

// --- touch, driven by the mouse as a finger (desktop touch emulation) ---

TEST_F(OrbitCameraTest, AOneFingerDragPansAcrossTheWidth) {
    struct Case {
        float dragX;
        bool panning;
        float controlXPan;
    };
    // 10 pixels over a width of 1000 give 0.01, and the sign is turned because the view moves
    // against the finger. A drag of 0.005 pixels is too short to start a pan.
    for (Case c : {Case{10, true, -0.01f}, Case{0.005f, false, 0}}) {
        SCOPED_TRACE(c.dragX);
        engine::inject::mouseMove({500, 250});
        engine::inject::mouseButton(0, true);
        frames(1);
        engine::inject::mouseMove({500 + c.dragX, 250});
        frames(1);
        EXPECT_EQ(camera->isCameraPanEnabled, c.panning);
        EXPECT_NEAR(touch->controlXPan, c.controlXPan, 1e-6f);
        // Holds for the tiny drag too: the touch counts as moving even when it does not pan.
        EXPECT_EQ(camera->isTouchePhaseMoveActive, true);
        engine::inject::mouseButton(0, false);
        frames(1);
        EXPECT_FALSE(camera->isCameraPanEnabled) << "an ended touch stops the pan";
    }
}

TEST_F(OrbitCameraTest, APinchZoomsByItsSpreadOverTheFrame) {
    // Replaces the fixture's step of 1/60, which is why the expected zoom is divided by 30.
    engine::Runtime::get().setFixedDelta(1.0f / 30);
    struct Case {
        float spread;  // how far the two fingers move apart
        bool zooming;
        float controlZoom;
    };
    for (Case c : {Case{40, true, 40 * 0.5f / 30}, Case{0.5f, false, 0}}) {
        SCOPED_TRACE(c.spread);
        // Holding Control makes the emulation add a second finger that mirrors the mouse. Moving
        // the mouse by half the spread, 20 pixels, therefore parts the fingers by 40, and 40 * 0.5
        // / 30 is about 0.667.
        engine::inject::key(engine::KeyCode::LeftControl, true);
        engine::inject::mouseMove({500, 250});
        engine::inject::mouseButton(0, true);
        frames(1);
        engine::inject::mouseMove({500 + c.spread / 2, 250});
        frames(1);
        EXPECT_EQ(camera->isCameraZoomEnabled, c.zooming);
        EXPECT_NEAR(touch->controlZoom, c.controlZoom, 1e-3f);
        engine::inject::mouseButton(0, false);
        engine::inject::key(engine::KeyCode::LeftControl, false);
        // Button and key are both up for two frames, so the next case starts with new touches.
        frames(2);
    }
}

TEST_F(OrbitCameraTest, AWheelStepZoomsOnceAndStops) {
    frames(1);
    engine::inject::mouseMove({500, 250});
    engine::inject::scroll({0, 1});
    frames(1);
    EXPECT_TRUE(camera->isCameraZoomEnabled);
    // The same form as the pinch, with 20 in the place of the spread: 20 * 0.5 / 60 is about
    // 0.167.
    EXPECT_NEAR(touch->controlZoom, 20 * 0.5f / 60, 1e-4f);
    // A wheel has no release that could end the zoom, so a frame without scrolling has to reset
    // both the flag and the control.
    frames(1);
    EXPECT_FALSE(camera->isCameraZoomEnabled);
    EXPECT_EQ(touch->controlZoom, 0);
}

// --- keyboard and pad sources, driven directly ---

TEST(CameraPadQuadrants, TheRightStickLocksOneRotationByItsQuadrant) {
    using Quadrant = view::CameraMoveGamepad_Base::Quadrant;
    struct Case {
        float x, y;
        float angle;
        Quadrant quadrant;
    };
    // The angle grows clockwise from the right, so a stick pushed up reads 270. Exactly 0 degrees
    // counts as no quadrant, as does a stick at rest; {1, -0.1} gives atan(0.1), about 5.71
    // degrees, and is already right.
    const Case cases[] = {
        {0, 1, 270, Quadrant::down}, {0, -1, 90, Quadrant::up}, {-1, 0, 180, Quadrant::left},
        {1, 0, 0, Quadrant::none},   {0, 0, 0, Quadrant::none}, {1, -0.1f, 5.71f, Quadrant::right},
    };
    engine::Runtime::get().setFixedDelta(1.0f / 60);
    auto* object = engine::GameObject::create("Pad");
    auto* pad = object->addComponent<view::CameraMoveGamepad_Marvek>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        pad->controlX = c.x;
        pad->controlY = c.y;
        pad->QuadrantLock();
        EXPECT_NEAR(pad->rightStickAngle, c.angle, 0.01f);
        EXPECT_EQ(pad->rightStickQuadrant, c.quadrant);
        EXPECT_EQ(pad->lockXRotation, c.quadrant == Quadrant::up || c.quadrant == Quadrant::down);
    }
}

TEST_F(OrbitCameraTest, TheClubPadStaysSilentAfterAnUnlockWhileItsStickIsHeld) {
    auto* pad = rig->addComponent<view::CameraMoveGamepad_CEO>();
    // The state after an unlock is set by hand. While it lasts, GetInputValues must clear the pan
    // and leave the camera's flag down, or a stick still held would move the camera at once.
    pad->_wasLocked = true;
    pad->controlXPan = 0.7f;
    pad->GetInputValues();
    EXPECT_EQ(pad->controlXPan, 0);
    EXPECT_FALSE(camera->isCameraPanEnabled);
}

TEST_F(OrbitCameraTest, TheClubKeyboardPansByItsKeysOverThePanSpeed) {
    auto* keys = rig->addComponent<view::CameraMoveStandAlone_CEO>();
    frames(1);
    // A held key counts as 1, times the frame's 1/60 second, over the pan speed of 0.5: about
    // 0.033, positive for up and negative for left.
    engine::InputAxes::setHeld("CameraPanUp", true);
    engine::InputAxes::setHeld("CameraPanLeft", true);
    keys->GetInputValues();
    EXPECT_TRUE(camera->isCameraPanEnabled);
    // The keys' speed is per second.
    EXPECT_FLOAT_EQ(keys->controlYPan, 1.0f / 60 / 0.5f);
    EXPECT_FLOAT_EQ(keys->controlXPan, -1.0f / 60 / 0.5f);
    // Held axes are static and would stay pressed for later tests.
    engine::InputAxes::setHeld("CameraPanUp", false);
    engine::InputAxes::setHeld("CameraPanLeft", false);
}

}  // namespace

// The camera's own lens with a graded profile: the fade darkens its gain and gives it back.
TEST_F(OrbitCameraTest, TheFadeDarkensTheGainToBlackAndGivesItBack) {
    auto* lens = engine::GameObject::create("Lens");
    // The lens hangs below the rig that carries the camera component, and the fade has to reach
    // its profile from there.
    lens->transform().setParent(&rig->transform(), false);
    lens->addComponent<engine::Camera>();
    auto profile = std::make_shared<engine::PostProcessProfile>();
    profile->colorGrading.enabled = true;
    // The channels differ, so scaling in proportion can be told from subtracting: half way down
    // 0.8 becomes 0.4 and 0.9 becomes 0.45.
    profile->colorGrading.linearGain = {0.8f, 0.9f, 1, 1};
    profile->colorGrading.saturation = 0.7f;
    lens->addComponent<engine::PostProcessingBehaviour>()->profile = profile;
    // A reference into the profile, so each check below reads the value of the latest frame.
    const engine::Color& gain = profile->colorGrading.linearGain;

    // Three seconds at 60 frames a second: a second darkening, a second black, a second back.
    camera->StartCameraFadeOutIn(3);
    // The checks fall at frames 30, 90, 150 and 190, which are 0.5, 1.5, 2.5 and about 3.17
    // seconds: the middle of each phase, then just past the end.
    frames(30);
    EXPECT_NEAR(gain.r, 0.4f, 0.03f) << "half way down";
    EXPECT_NEAR(gain.g, 0.45f, 0.03f);
    frames(60);
    EXPECT_EQ(gain.r, 0) << "black";
    EXPECT_EQ(gain.b, 0);
    EXPECT_FLOAT_EQ(profile->colorGrading.saturation, 0.7f) << "only the gain changes";
    frames(60);
    EXPECT_GT(gain.r, 0.2f) << "coming back";
    EXPECT_LT(gain.r, 0.8f);
    frames(40);
    // Compared as a float and not within a wide tolerance: the fade must end on the stored gain
    // itself, not merely close to it.
    EXPECT_FLOAT_EQ(gain.r, 0.8f) << "the gain as it was";
    EXPECT_FLOAT_EQ(gain.g, 0.9f);
}
