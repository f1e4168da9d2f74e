/*
 * Feeds keyboard, mouse and controller reports in through the inject functions and checks what the
 * input queries answer after each frame. A report takes effect when rt().frame() runs, so the
 * tests inject, run a frame and then read; reports given before the same frame are taken together.
 * The first group of tests reads devices and touches directly. The second sets up four named axes
 * before each test and reads them by name, which brings in smoothing, dead zones and values
 * written by code.
 */
#include <gtest/gtest.h>

#include "../engine_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_axes.h"

using namespace engine;

class DevicesTest : public EngineTest {};

TEST_F(DevicesTest, PressAndReleaseHoldForExactlyTheFrameThatTookThem) {
    inject::key(KeyCode::Return, true);
    EXPECT_FALSE(Input::getKey(KeyCode::Return)) << "reports wait for the next frame";
    rt().frame();
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKey(KeyCode::Return));
    // No new report arrives before this frame, so the down edge goes out while the held state
    // stays.
    rt().frame();
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Return));
    EXPECT_TRUE(Input::getKey(KeyCode::Return));
    inject::key(KeyCode::Return, false);
    rt().frame();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Return));
    EXPECT_FALSE(Input::getKey(KeyCode::Return));

    // A tap within one frame: both edges in that frame.
    inject::tap({10, 20});
    rt().frame();
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    rt().frame();
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
}

TEST_F(DevicesTest, ALeftDragIsOneFingerAndAControlDragOrTheWheelIsAPinch) {
    // The pointer is placed before the press so that the later move is measured from a known
    // point: 130 - 100 gives the delta of 30.
    inject::mouseMove({100, 100});
    inject::mouseButton(0, true);
    rt().frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    inject::mouseMove({130, 100});
    rt().frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, (Vec2{30, 0}));
    inject::mouseButton(0, false);
    rt().frame();
    // The release frame still lists the finger, as Ended; it leaves the list one frame later.
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    rt().frame();
    EXPECT_EQ(Input::touchCount(), 0);

    // Control held: the second finger mirrors the first about the press.
    inject::key(KeyCode::LeftControl, true);
    // The pointer still rests at (130, 100) from the drag, so that is the press point. Moving to
    // 150 puts the second finger at 130 - 20 = 110.
    inject::mouseButton(0, true);
    rt().frame();
    inject::mouseMove({150, 100});
    rt().frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).position, (Vec2{150, 100}));
    EXPECT_EQ(Input::getTouch(1).position, (Vec2{110, 100}));
    inject::mouseButton(0, false);
    inject::key(KeyCode::LeftControl, false);
    // Two frames, as above: one reports the end of the touches, the next clears them, so the wheel
    // part starts without fingers.
    rt().frame();
    rt().frame();

    // The wheel away from the user spreads two fingers about the pointer.
    inject::scroll({0, 1});
    rt().frame();
    ASSERT_EQ(Input::touchCount(), 2);
    Touch a = Input::getTouch(0), b = Input::getTouch(1);
    float now = b.position.x - a.position.x;
    // Taking each delta off its position gives the gap of the frame before; a spread means the gap
    // has grown.
    float before = (b.position.x - b.deltaPosition.x) - (a.position.x - a.deltaPosition.x);
    EXPECT_GT(now, before);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{0, 1}));
    rt().frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mouseScrollDelta(), (Vec2{}));
}

TEST_F(DevicesTest, ControllersAreListedByNameAndLeaveAnEmptyNameWhenGone) {
    inject::padConnected("Pad One", 3);
    // The button is reported under the same id as the pad, 3. The id is not a place in the name
    // list, which holds one entry here.
    inject::padButton(PadButton::A, true, 3);
    rt().frame();
    EXPECT_EQ(Input::getJoystickNames(), std::vector<std::string>{"Pad One"});
    EXPECT_TRUE(Input::getPadButtonDown(PadButton::A));
    // No release is reported for A, so the disconnect itself has to drop the held button.
    inject::padDisconnected(3);
    rt().frame();
    EXPECT_EQ(Input::getJoystickNames(), std::vector<std::string>{""});
    EXPECT_FALSE(Input::getPadButton(PadButton::A)) << "a pad that is gone holds nothing";
}

// Sets up one axis of each kind: a button with two sources, keys sharing an axis with a stick, a
// pair of triggers, and the wheel.
class NamedAxesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AxisBinding accept;
        accept.name = "Accept";
        accept.positiveKeys = {KeyCode::Return};
        accept.positivePadButtons = {PadButton::A};
        AxisBinding move;
        move.name = "Move";
        move.positiveKeys = {KeyCode::D};
        move.negativeKeys = {KeyCode::A};
        move.padAxis = PadAxis::LeftX;
        // Both rates are in units per second, so going from 0 to a full key press, or back, takes
        // a third of a second.
        move.sensitivity = 3;
        move.gravity = 3;
        AxisBinding triggers;
        triggers.name = "Triggers";
        triggers.padAxis = PadAxis::RightTrigger;
        // Two triggers share one axis: the right one pulls it to 1, the left one to -1.
        triggers.negativePadAxis = PadAxis::LeftTrigger;
        AxisBinding wheel;
        wheel.name = "Wheel";
        wheel.mouseAxis = MouseAxis::ScrollWheel;
        wheel.sensitivity = 0.1f;
        InputAxes::configure({accept, move, triggers, wheel});
    }
};

TEST_F(NamedAxesTest, AButtonAxisGoesDownHeldAndUpFromAnyOfItsSources) {
    inject::padButton(PadButton::A, true);
    rt().frame();
    EXPECT_TRUE(InputAxes::down("Accept"));
    EXPECT_TRUE(InputAxes::held("Accept"));
    inject::key(KeyCode::Return, true);  // a second source while held: no second press
    rt().frame();
    EXPECT_FALSE(InputAxes::down("Accept"));
    // The key still holds the axis, so letting go of the pad gives no release; that comes with the
    // last source.
    inject::padButton(PadButton::A, false);
    rt().frame();
    EXPECT_TRUE(InputAxes::held("Accept"));
    inject::key(KeyCode::Return, false);
    rt().frame();
    EXPECT_TRUE(InputAxes::up("Accept"));
    EXPECT_FALSE(InputAxes::held("Accept"));

    inject::key(KeyCode::Return, true);
    inject::key(KeyCode::Return, false);
    rt().frame();
    EXPECT_TRUE(InputAxes::down("Accept")) << "a press within one frame still counts";
    EXPECT_FALSE(InputAxes::defined("Nothing"));
    // An axis that was not configured reads as not pressed.
    EXPECT_FALSE(InputAxes::down("Nothing"));
}

TEST_F(NamedAxesTest, KeysAreSmoothedWhileRawJumpsAndPadAxesPassTheirDeadZone) {
    inject::key(KeyCode::D, true);
    rt().frame();  // 1/60 s at 3 units per second
    EXPECT_FLOAT_EQ(InputAxes::value("Move"), 0.05f);
    EXPECT_EQ(InputAxes::rawValue("Move"), 1.0f);
    // Thirty more steps of 0.05 would reach 1.55; the value stops at exactly 1.
    rt().runFrames(30);
    EXPECT_EQ(InputAxes::value("Move"), 1.0f);
    // Both reports fall in one frame with the value at 1. Easing alone would leave 0.95, so a
    // negative value shows that it restarted from 0.
    inject::key(KeyCode::D, false);
    inject::key(KeyCode::A, true);
    rt().frame();
    EXPECT_LT(InputAxes::value("Move"), 0.0f) << "the opposite direction snaps through 0";
    inject::key(KeyCode::A, false);
    rt().runFrames(30);
    EXPECT_EQ(InputAxes::value("Move"), 0.0f);

    struct Case {
        float stick;
        float expected;
    };
    // A stick at 0.1 lies within the dead zone and reads 0. The jump from -1 to 1 in a single
    // frame shows that the stick is not smoothed as keys are.
    for (Case c : {Case{0.1f, 0.0f}, Case{-1.0f, -1.0f}, Case{1.0f, 1.0f}}) {
        inject::padAxis(PadAxis::LeftX, c.stick);
        rt().frame();
        EXPECT_EQ(InputAxes::value("Move"), c.expected) << c.stick;
    }
    inject::padAxis(PadAxis::RightTrigger, 1);
    rt().frame();
    EXPECT_EQ(InputAxes::value("Triggers"), 1.0f);
    // The right trigger is let go in the same frame, so that the left one alone decides the value.
    inject::padAxis(PadAxis::RightTrigger, 0);
    inject::padAxis(PadAxis::LeftTrigger, 1);
    rt().frame();
    EXPECT_EQ(InputAxes::value("Triggers"), -1.0f);

    inject::scroll({0, 2});
    rt().frame();
    // Two notches times the sensitivity of 0.1; with no new report the next frame reads 0.
    EXPECT_FLOAT_EQ(InputAxes::value("Wheel"), 0.2f);
    rt().frame();
    EXPECT_EQ(InputAxes::value("Wheel"), 0.0f);
}

TEST_F(NamedAxesTest, AnAxisWrittenByCodeIsLeftAloneByTheDevices) {
    InputAxes::setHeld("Accept", true);
    rt().frame();
    EXPECT_TRUE(InputAxes::held("Accept"));
    InputAxes::setValue("Move", 0.5f);
    // The D key would pull the axis towards 1, so a value still at 0.5 shows that the written one
    // wins.
    inject::key(KeyCode::D, true);
    rt().frame();
    EXPECT_EQ(InputAxes::value("Move"), 0.5f);
}
