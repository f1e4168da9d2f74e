/*
 * Walks agents over small meshes one frame at a time and checks where they go, how fast, and where
 * they stop. A typical test builds a surface, places agents with agentAt, gives them a destination
 * and steps frames with walkUntilArrived, whose callback checks conditions that must hold along
 * the way. Others change the agent between frames by disabling it, warping it, moving its
 * transform or rebuilding the mesh. Distances are mostly compared across the floor only, since the
 * mesh height may differ a little from the floor's top.
 */
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "navigation_fixture.h"

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshAreaVolume;
using engine::NavMeshPathStatus;
using engine::Vec3;

namespace {

// Counted in frames, at 60 frames a second.
constexpr int kTenSeconds = 600;

}  // namespace

TEST_F(NavigationTest, AnAgentCrossesTwoRoomsThroughTheDoor) {
    // Two rooms side by side; the wall between them at x = 0 has a door at z in [-1, 1].
    buildSurface({floor({}, 20, 10), wall({0, 0, -5}, {0, 0, -1}), wall({0, 0, 1}, {0, 0, 5})});
    NavMeshAgent* agent = agentAt({-6, 0, 3});
    ASSERT_TRUE(agent->isOnNavMesh());
    // A turn unlike the walking direction, so the last check shows that walking leaves the
    // rotation alone.
    engine::Quat facing = engine::Quat::euler(0, 30, 0);
    agent->transform().localRotation = facing;

    ASSERT_TRUE(agent->SetDestination({6, 0, -3}));
    EXPECT_TRUE(agent->pathPending());
    bool throughDoor = false;
    ASSERT_TRUE(walkUntilArrived({agent}, kTenSeconds, [&] {
        Vec3 at = agent->transform().position();
        // Looks only at frames close to the wall's plane. throughDoor records that at least one
        // such frame was seen; otherwise the door check could pass without ever having run.
        if (std::fabs(at.x) < 0.2f) {
            EXPECT_LT(std::fabs(at.z), 1.0f);
            throughDoor = true;
        }
    }));
    EXPECT_TRUE(throughDoor);
    EXPECT_LT(flatDistance(agent->transform().position(), {6, 0, -3}), 0.01f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    EXPECT_EQ(agent->transform().rotation(), facing);
}

TEST_F(NavigationTest, AnAgentWithMaskOneNeverEntersAnAreaOneStrip) {
    // The strip is 15 wide around x = -2.5, so it covers x from -10 to 5 and z from -1 to 1. The
    // floor reaches x = 10, which leaves a gap on the right.
    buildSurface({floor({}, 20, 20)}, {NavMeshAreaVolume{{-2.5f, 0, 0}, {15, 2, 2}, 1}});
    // Area masks hold one bit per area: mask 1 is bit 0, so this agent may walk area 0 but not
    // area 1. The other agent keeps the default of all areas.
    NavMeshAgent* social = agentAt({-5, 0, -5}, 1);
    NavMeshAgent* gamer = agentAt({-7, 0, -5});
    ASSERT_TRUE(social->SetDestination({-5, 0, 5}));
    ASSERT_TRUE(gamer->SetDestination({-7, 0, 5}));
    bool gamerCrossed = false;
    // The bounds lie 0.05 inside the strip's edges, so an agent that skirts the edge is not
    // counted as being in it.
    auto inStrip = [](Vec3 at) { return at.x < 4.95f && std::fabs(at.z) < 0.95f; };
    // Twice the usual limit, because the first agent has to go round by the gap.
    ASSERT_TRUE(walkUntilArrived({social, gamer}, 2 * kTenSeconds, [&] {
        EXPECT_FALSE(inStrip(social->transform().position()));
        gamerCrossed = gamerCrossed || inStrip(gamer->transform().position());
    }));
    EXPECT_TRUE(gamerCrossed);
    EXPECT_LT(flatDistance(social->transform().position(), {-5, 0, 5}), 0.01f);
}

TEST_F(NavigationTest, TwoAgentsCrossingHeadOnBothArrive) {
    buildSurface({floor({}, 20, 6)});
    NavMeshAgent* east = agentAt({-6, 0, 0});
    NavMeshAgent* west = agentAt({6, 0, 0});
    ASSERT_TRUE(east->SetDestination({6, 0, 0}));
    ASSERT_TRUE(west->SetDestination({-6, 0, 0}));
    // Starts far above the 12 units between the agents, so the first frame replaces it.
    float closest = 100;
    ASSERT_TRUE(walkUntilArrived({east, west}, kTenSeconds, [&] {
        closest = std::min(
            closest, flatDistance(east->transform().position(), west->transform().position()));
    }));
    EXPECT_LT(flatDistance(east->transform().position(), {6, 0, 0}), 0.01f);
    EXPECT_LT(flatDistance(west->transform().position(), {-6, 0, 0}), 0.01f);
    // They stepped round each other rather than through.
    EXPECT_GT(closest, 0.8f);
}

TEST_F(NavigationTest, AnAgentKeepsToItsSpeedAndStopsAtItsStoppingDistance) {
    buildSurface({floor({}, 30, 6)});
    NavMeshAgent* agent = agentAt({-12, 0, 0});
    agent->speed = 2;
    agent->stoppingDistance = 2;
    ASSERT_TRUE(agent->SetDestination({12, 0, 0}));
    rt().runFrames(60);
    // The agent starts at x = -12, so x + 12 is the distance walked. One second at speed 2 allows
    // 2 units, plus a small tolerance.
    EXPECT_LE(agent->transform().position().x + 12, 2.05f);
    EXPECT_LE(agent->velocity().magnitude(), 2.001f);
    EXPECT_NEAR(agent->remainingDistance(), 24 - (agent->transform().position().x + 12), 0.05f);
    // Fifteen more seconds at speed 2 would cover 30 units, more than the 22 from the start to the
    // stopping point. walkUntilArrived would not do here: it waits for a remaining distance of 0.1
    // or less, and this agent stops with nearly 2 left.
    rt().runFrames(kTenSeconds + kTenSeconds / 2);
    EXPECT_EQ(agent->velocity().magnitude(), 0);
    float left = 12 - agent->transform().position().x;
    EXPECT_LE(left, 2.0f);
    // The lower bound catches an agent that brakes too late and runs on towards the target.
    EXPECT_GT(left, 1.5f);
    EXPECT_NEAR(agent->remainingDistance(), left, 0.05f);
}

TEST_F(NavigationTest, StoppingWithAPathResetHaltsTheAgentWhereItIs) {
    buildSurface({floor({}, 30, 6)});
    NavMeshAgent* agent = agentAt({-12, 0, 0});
    ASSERT_TRUE(agent->SetDestination({12, 0, 0}));
    rt().runFrames(30);
    // The halt below proves something only if the agent was really moving.
    ASSERT_GT(agent->velocity().magnitude(), 1.0f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
    EXPECT_EQ(agent->velocity().magnitude(), 0);
    Vec3 stoppedAt = agent->transform().position();
    rt().runFrames(30);
    EXPECT_LT(flatDistance(agent->transform().position(), stoppedAt), 0.01f);
}

TEST_F(NavigationTest, DisablingTakesTheAgentOffTheMeshAndEnablingPutsItBack) {
    buildSurface({floor({}, 10, 10)});
    NavMeshAgent* agent = agentAt({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    agent->setEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({4, 0, 0}));
    // Moved while off, it lands on the floor below when switched on again.
    agent->transform().localPosition = {-2, 1.5f, 1};
    rt().frame();
    // While disabled, the agent leaves the transform's height alone, even though there is a floor
    // below.
    EXPECT_EQ(agent->transform().position().y, 1.5f);
    agent->setEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    Vec3 at = agent->transform().position();
    EXPECT_NEAR(at.y, kFloorTop, 0.15f);
    EXPECT_LT(flatDistance(at, {-2, 0, 1}), 0.01f);
    EXPECT_TRUE(agent->SetDestination({4, 0, 0}));
}

TEST_F(NavigationTest, WarpingAndMovingTheTransformPlaceTheAgentAnew) {
    buildSurface({floor({}, 10, 10)});
    NavMeshAgent* agent = agentAt({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({4, 0, 4}));
    ASSERT_TRUE(agent->Warp({-3, 0.5f, -3}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(flatDistance(agent->transform().position(), {-3, 0, -3}), 0.01f);
    Vec3 before = agent->transform().position();
    // A warp to a point with no mesh near it fails and must leave the position exactly as it was.
    EXPECT_FALSE(agent->Warp({40, 0, 40}));
    EXPECT_EQ(agent->transform().position(), before);

    // An owner that sets the transform moves the agent there; its walk goes on from there.
    ASSERT_TRUE(agent->SetDestination({4, 0, 4}));
    agent->transform().setPosition({3, 0, -3});
    rt().frame();
    // The tolerance is wider than elsewhere because the agent may already take a step of its walk
    // in the same frame.
    EXPECT_LT(flatDistance(agent->transform().position(), {3, 0, -3}), 0.2f);
    ASSERT_TRUE(walkUntilArrived({agent}, kTenSeconds));
    EXPECT_LT(flatDistance(agent->transform().position(), {4, 0, 4}), 0.01f);
}

TEST_F(NavigationTest, APointThatIsNotFiniteIsRefused) {
    buildSurface({floor({}, 10, 10)});
    NavMeshAgent* agent = agentAt({0, 0, 0});
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Puts a bad value in each coordinate in turn, using not-a-number and both infinities.
    for (Vec3 bad : {Vec3{kNaN, 0, 0}, Vec3{0, kInf, 0}, Vec3{0, 0, -kInf}}) {
        // A fresh capture for each point, so a warning for an earlier one cannot satisfy the
        // check.
        engine::LogCapture log;
        EXPECT_FALSE(agent->SetDestination(bad));
        EXPECT_TRUE(log.containsPart("not a finite point"));
        EXPECT_FALSE(agent->Warp(bad));
        EXPECT_EQ(agent->CalculatePath(bad).status, NavMeshPathStatus::Invalid);
    }
    EXPECT_FALSE(agent->hasPath());
    // A finite target far off the mesh is refused too.
    EXPECT_FALSE(agent->SetDestination({50, 0, 50}));
}

TEST_F(NavigationTest, AnAgentPlacedBeforeTheMeshJoinsItWhenItIsBuilt) {
    NavMeshAgent* agent = agentAt({1, 0.3f, 1});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({2, 0, 2}));
    auto* surface = buildSurface({floor({}, 10, 10)});
    EXPECT_TRUE(agent->isOnNavMesh());
    // Building the mesh again keeps the agent on it and its walk going.
    ASSERT_TRUE(agent->SetDestination({4, 0, 4}));
    // The new floor covers x from 5 to 15 and touches the first one's right edge at x = 5, so the
    // walk to (4, 4) stays on the old part.
    surface->sources.push_back(floor({10, 0, 0}, 10, 10));
    ASSERT_TRUE(surface->BuildNavMesh());
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->hasPath());
    ASSERT_TRUE(walkUntilArrived({agent}, kTenSeconds));
    EXPECT_LT(flatDistance(agent->transform().position(), {4, 0, 4}), 0.01f);
}

TEST_F(NavigationTest, ATargetBeyondTheAgentsAreasGivesAPartialWalk) {
    // Area 1 covers x from 0 to 10. With only area 0 allowed, the walk has to end near x = 0,
    // short of the target at x = 6.
    buildSurface({floor({}, 20, 10)}, {NavMeshAreaVolume{{5, 0, 0}, {10, 2, 10}, 1}});
    NavMeshAgent* agent = agentAt({-6, 0, 0}, 1);
    auto path = agent->CalculatePath({6, 0, 0});
    EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
    // A target that can be reached only in part is still accepted; pathStatus() tells the
    // difference.
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    ASSERT_TRUE(walkUntilArrived({agent}, kTenSeconds));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    EXPECT_NEAR(agent->transform().position().x, 0, 0.3f);
}
