/*
 * Checks how a pawn moves, turns, stops and returns to idle on the fixture's floor, and when it
 * reports back. Callbacks and arrival events are counted, so a report that comes early, late or
 * twice is noticed. Tests that wait for an arrival step one frame at a time up to a limit, then
 * assert that it came.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "characters/pawn/pawn_fixture.h"

namespace {

// Counted in frames: 600 at a sixtieth of a second each. It bounds the waiting loops, so a pawn
// that never arrives fails its test instead of hanging it.
constexpr int kTenSeconds = 600;

// Leaves out height, so a pawn settling vertically onto the mesh does not count as having moved.
float flatDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// A quaternion and its negation are the same rotation, hence the absolute value of the dot
// product. The tolerance lets through unit quaternions up to about 1.6 degrees apart.
bool sameRotation(engine::Quat a, engine::Quat b) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::fabs(std::fabs(dot) - 1) < 1e-4f;
}

}  // namespace

TEST_F(PawnTest, AMoveVeryCloseIdlesWithoutWalkingOrTurningAndReportsOneFrameLater) {
    CountingPawn* pawn = spawnPawn();
    // The move asks for a 90 degree facing, but at this short distance it must be ignored; the
    // last check compares with this value.
    Quat before = pawn->transform().rotation();
    int calls = 0;
    pawn->MoveTo(
        pawn->transform().position() + Vec3{0.05f, 0, 0}, Quat::euler(0, 90, 0),
        [&](house::NPCController*) { ++calls; }, nullptr);
    EXPECT_TRUE(animatorOf(*pawn).isTriggerSet("ANY_TO_IDLE"));
    EXPECT_FALSE(animatorOf(*pawn).isTriggerSet("StartWalk"));
    EXPECT_EQ(calls, 0) << "reported in the same frame";
    EXPECT_EQ(pawn->reachedEvents, 0);

    frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pawn->reachedEvents, 1);
    // Five more frames would expose a report that repeats.
    frames(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pawn->reachedEvents, 1);
    EXPECT_TRUE(sameRotation(pawn->transform().rotation(), before));
}

TEST_F(PawnTest, AWalkEndsExactlyOnTheTargetAtItsOwnHeightAndTurnsToTheRotation) {
    CountingPawn* pawn = spawnPawn();
    float height = pawn->transform().position().y;
    Vec3 target{4, 3, 2};  // above the floor: the nearest mesh point is used
    Quat facing = Quat::euler(0, 90, 0);
    int calls = 0;
    pawn->MoveTo(
        target, facing, [&](house::NPCController*) { ++calls; }, nullptr);
    EXPECT_TRUE(animatorOf(*pawn).isTriggerSet("StartWalk"));
    // Stops in the frame of the callback, so the checks below see the pawn as it is on arrival,
    // not after later settling.
    for (int frame = 0; frame < kTenSeconds && calls == 0; ++frame)
        frames(1);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(pawn->reachedEvents, 1);
    Vec3 at = pawn->transform().position();
    EXPECT_NEAR(at.x, 4, 1e-4f);
    EXPECT_NEAR(at.z, 2, 1e-4f);
    EXPECT_NEAR(at.y, height, 0.06f);
    EXPECT_TRUE(sameRotation(pawn->transform().rotation(), facing));
}

TEST_F(PawnTest, AMoveFromTheWalkStateDoesNotRestartTheWalk) {
    CountingPawn* pawn = spawnPawn();
    // Puts the animator straight into the walk state, as if the pawn were already under way when
    // the new move arrives.
    ASSERT_TRUE(animatorOf(*pawn).play("loco_walk", 0));
    pawn->MoveTo(Vec3{3, 0, 0}, 0.0f);
    EXPECT_FALSE(animatorOf(*pawn).isTriggerSet("StartWalk"));
}

TEST_F(PawnTest, ADestinationNotFiniteKeepsThePawnInPlace) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    // Covers each axis and both signs of infinity, plus a NaN, which compares false with
    // everything and so slips past simple range tests.
    for (Vec3 target : {Vec3{inf, 0, 0}, Vec3{0, -inf, 0}, Vec3{0, 0, inf}, Vec3{nan, 0, 3}}) {
        CountingPawn* pawn = spawnPawn({1, 0.05f, 1});
        std::vector<std::string> warnings;
        int sink = engine::Log::addSink([&](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
        });
        Vec3 start = pawn->transform().position();
        pawn->MoveTo(target, 0.0f);
        frames(60);
        // The sink writes to the local vector by reference, so it has to go before the vector does
        // at the end of the pass.
        engine::Log::removeSink(sink);
        EXPECT_LT(flatDistance(pawn->transform().position(), start), 0.01f);
        EXPECT_NE(std::find(warnings.begin(), warnings.end(),
                            core::PawnLocomotionController::kInfinityWarning),
                  warnings.end());
        EXPECT_TRUE(std::isfinite(pawn->transform().position().x));
        engine::destroyImmediate(&pawn->gameObject());
    }
}

TEST_F(PawnTest, StopOnlyClearsAPendingMoveWhenAskedTo) {
    CountingPawn* pawn = spawnPawn();
    pawn->MoveTo(Vec3{5, 0, 0}, 0.0f);
    frames(2);
    pawn->Stop(false);
    // False means that the move is still pending: the agent was told to stop, but the arrival is
    // still owed.
    EXPECT_FALSE(pawn->hasNotifiedReached);
    pawn->Stop(true);
    EXPECT_TRUE(pawn->hasNotifiedReached);
}

TEST_F(PawnTest, AnimatorSpeedDrivesTheAgentAtOneAndAHalfTimes) {
    CountingPawn* pawn = spawnPawn();
    pawn->SetAnimatorSpeed(2);
    // Animator speed 2 times 1.5 gives 3, which keeps steps and ground speed in proportion.
    EXPECT_FLOAT_EQ(pawn->m_navMeshAgent->speed, 3);
    EXPECT_FLOAT_EQ(animatorOf(*pawn).speed, 2);
}

TEST_F(PawnTest, ATurnCallsBackAtTheFirstFramePastOneSecond) {
    CountingPawn* pawn = spawnPawn();
    int calls = 0;
    pawn->LookAtDirection(Quat::euler(0, 180, 0), [&] { ++calls; });
    // 58 frames are about 0.97 s and 61 about 1.02 s. The gap around 60 leaves room for rounding
    // in the summed frame times.
    frames(58);
    EXPECT_EQ(calls, 0) << "before one second";
    frames(3);
    EXPECT_EQ(calls, 1);
    frames(10);
    EXPECT_EQ(calls, 1);
}

TEST_F(PawnTest, RotateDeltaTurnsAboutTheVerticalAxisKeepingTheTilt) {
    CountingPawn* pawn = spawnPawn();
    pawn->transform().setRotation(Quat::euler(10, 20, 0));
    pawn->RotateDelta(90);
    // The turn adds to the yaw alone, 20 + 90 = 110, while the pitch stays 10. Turning about the
    // pawn's own tilted axis would give another rotation.
    EXPECT_TRUE(sameRotation(pawn->transform().rotation(), Quat::euler(10, 110, 0)));
}

TEST_F(PawnTest, WalkParametersFollowTheAgent) {
    CountingPawn* pawn = spawnPawn();
    pawn->MoveTo(Vec3{6, 0, 0}, 0.0f);
    // Half a second in, the pawn is still on its way to a target 6 units off, so the parameters
    // are read in mid walk.
    frames(30);
    EXPECT_TRUE(animatorOf(*pawn).getBool("Walk"));
    EXPECT_GT(animatorOf(*pawn).getFloat("velocity"), 0.1f);
    EXPECT_LE(animatorOf(*pawn).getFloat("velocity"), 1.01f);
}

namespace {

// Fires the idle trigger when the walk ends and only then listens for the idle state, as the
// house's idle states of members and staff do.
struct IdleWaiter {
    engine::Component* animator = nullptr;
    int heard = 0;
    // The bus carries events of any animator, so the sender is compared as well as the event and
    // listener types.
    void onAnimator(house::AnimatorEvent& e) {
        if (e.animator == animator &&
            e.animatorEventType == house::AnimatorEvent::AnimatorEventType::ENTER &&
            e.listenerType == house::AnimationListenerType::AnimationListenerIdle)
            ++heard;
    }
};

}  // namespace

TEST_F(PawnTest, ReturningToIdleAfterAWalkIsHeardByAListenerStartedAfterIt) {
    engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
    CountingPawn* pawn = spawnPawn();
    IdleWaiter waiter;
    waiter.animator = pawn->m_animator.get();
    bool arrived = false;
    pawn->MoveTo(Vec3{3, 0, 1}, [&] {
        arrived = true;
        // The trigger is set before the listener is added. The test holds only if entering idle is
        // announced later than this call, in the next frame.
        pawn->ToIdle();
        core::GameMode_EventManager::AddListener<house::AnimatorEvent>(&waiter,
                                                                       &IdleWaiter::onAnimator);
    });
    for (int frame = 0; frame < kTenSeconds && !arrived; ++frame)
        frames(1);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(animatorOf(*pawn).currentState(), "loco_walk");
    frames(1);
    EXPECT_EQ(waiter.heard, 1);
    EXPECT_EQ(animatorOf(*pawn).currentState(), "idle");
    // No frame runs before the count is checked, so the forced change has to be announced during
    // the call itself.
    pawn->ForceIdle();
    EXPECT_EQ(waiter.heard, 2) << "the forced idle is heard as an idle too";
    EXPECT_EQ(animatorOf(*pawn).currentState(), "Stand_idle");
    // The waiter lives on the stack, so it must leave the bus before the test returns.
    core::GameMode_EventManager::RemoveListener<house::AnimatorEvent>(&waiter,
                                                                      &IdleWaiter::onAnimator);
}
