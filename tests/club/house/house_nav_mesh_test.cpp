/*
 * Builds the first house scene and checks where its navigation mesh can be sampled, under which
 * area masks, and whether agents with different masks can cross it. The fixture builds the house
 * and runs one frame before each of its tests, which then find their spots by object path under
 * House_1 and query the one active mesh. The test outside the fixture builds no scene, because it
 * expects no mesh to be active at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "club/house/house_nav_mesh.h"
#include "club/house/house_scenes.h"
#include "club/house/social_npc_controller.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"

namespace {

using engine::NavMesh;
using engine::NavMeshHit;
using engine::Vec3;

// Area masks hold one bit per area index, so 1 admits area 0 alone.
constexpr int kSocialMask = 1;

// A missing house or path records a failure but does not stop the test; the caller carries on with
// a default Vec3.
Vec3 positionOf(const std::string& path) {
    engine::GameObject* house = engine::GameObject::find("House_1");
    engine::Transform* found = house ? house->transform().find(path) : nullptr;
    EXPECT_NE(found, nullptr) << path;
    return found ? found->position() : Vec3{};
}

engine::NavMeshAgent* walker(Vec3 at, int areaMask) {
    auto* object = engine::GameObject::create("Walker");
    // The object stays inactive until its position and mask are set, so the agent first becomes
    // active in the right place with the right areas.
    object->setActive(false);
    object->transform().localPosition = at;
    auto* agent = object->addComponent<engine::NavMeshAgent>();
    agent->areaMask = areaMask;
    object->setActive(true);
    return agent;
}

bool insideGamerRoom(Vec3 at) {
    for (const char* room :
         {"Room_Training", "Room_Analysis", "Room_Marketing", "Room_Scouting", "Room_Bedroom"}) {
        Vec3 center = positionOf(room);
        // Tests a square around the room's centre and ignores height. Offsets of 3.8 and -3.8
        // count as inside, while 3.9 on either axis does not.
        if (std::fabs(at.x - center.x) < 3.9f && std::fabs(at.z - center.z) < 3.9f) return true;
    }
    return false;
}

class HouseNavMeshTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Runtime::get().setFixedDelta(1.0f / 30.0f);
        house::buildHouseContent(house::houseSceneNames().front());
        engine::Runtime::get().frame();
    }
};

}  // namespace

TEST_F(HouseNavMeshTest, AHouseHasAFloorToWalkWithSocialAndGamerAreas) {
    ASSERT_NE(NavMesh::active(), nullptr);
    NavMeshHit hit;
    Vec3 kitchen = positionOf("Room_Kitchen");
    ASSERT_TRUE(NavMesh::SamplePosition(kitchen + Vec3{0, 3, 0}, hit, 5, kSocialMask));
    EXPECT_NEAR(hit.position.y, 0.05f, 0.15f);
    // The start is now 6 above the kitchen, so a reach of 5 falls short of the floor even with
    // every area allowed.
    EXPECT_FALSE(NavMesh::SamplePosition(kitchen + Vec3{0, 6, 0}, hit, 5, NavMesh::AllAreas));

    // The training room is the gamers' only.
    Vec3 training = positionOf("Room_Training");
    ASSERT_TRUE(NavMesh::SamplePosition(training, hit, 1, NavMesh::AllAreas));
    // Equality, not a bit test: the floor here must carry the gamer bit and no other, which is why
    // the social mask finds nothing at the same point.
    EXPECT_EQ(hit.mask, 1 << static_cast<int>(house::HouseNavArea::Gamer));
    EXPECT_FALSE(NavMesh::SamplePosition(training, hit, 1, kSocialMask));

    // Every computer's seat, the far furniture and the way out are on the floor.
    for (const std::string& spot :
         {std::string("Room_Furniture/PC_5/StartAction"), std::string("Scene_Exit_Pos"),
          std::string("Outside/Area_Benches")}) {
        SCOPED_TRACE(spot);
        EXPECT_TRUE(NavMesh::SamplePosition(positionOf(spot), hit, 0.6f, NavMesh::AllAreas));
    }
}

TEST_F(HouseNavMeshTest, AGamerAndAVisitorCrossTheHouseEachOnItsOwnAreas) {
    Vec3 seat = positionOf("Room_Training/Area_Training/Seat_Training_1");
    Vec3 sofa = positionOf("Room_Living/Area_Sofa/Sofa_1");
    Vec3 door = positionOf("Visitor_Anchors/Visitor_Door");
    Vec3 bar = positionOf("Room_Hall/Area_Team_Building");
    auto* gamer = walker(seat, NavMesh::AllAreas);
    auto* visitor = walker(door, kSocialMask);
    ASSERT_TRUE(gamer->isOnNavMesh());
    ASSERT_TRUE(visitor->isOnNavMesh());
    ASSERT_TRUE(gamer->SetDestination(sofa));
    ASSERT_TRUE(visitor->SetDestination(bar));
    bool arrived = false;
    // The limit is 1800 frames, or 60 simulated seconds at the fixture's step of 1/30, so an agent
    // that gets stuck fails the test instead of hanging it.
    for (int frame = 0; frame < 30 * 60 && !arrived; ++frame) {
        engine::Runtime::get().frame();
        // Checked on every frame, since a shortcut through a gamer room would not show in the
        // final position.
        EXPECT_FALSE(insideGamerRoom(visitor->transform().position()));
        // Both agents must be close in the same frame with no path pending, so a distance read
        // before a path is ready does not count as arrival.
        arrived = gamer->remainingDistance() < 0.1f && visitor->remainingDistance() < 0.1f &&
                  !gamer->pathPending() && !visitor->pathPending();
    }
    ASSERT_TRUE(arrived);
    Vec3 at = gamer->transform().position();
    // Only the horizontal distance counts, as the sofa anchor and the agent may differ in height.
    EXPECT_LT(std::hypot(at.x - sofa.x, at.z - sofa.z), 0.05f);
    EXPECT_EQ(visitor->pathStatus(), engine::NavMeshPathStatus::Complete);
}

TEST(HouseNavMeshBuildTest, AHouseWithoutAFloorGetsNoMesh) {
    // This house has no children, so the builder must return null and leave no mesh active.
    engine::GameObject* bare = engine::GameObject::create("House_Bare");
    EXPECT_EQ(house::buildHouseNavMesh(*bare), nullptr);
    EXPECT_EQ(NavMesh::active(), nullptr);
}

// A visitor's sample goes through the installed port onto the house's social floor.
TEST_F(HouseNavMeshTest, AVisitorsSampleLandsOnTheHouseFloor) {
    auto* object = engine::GameObject::create("Visitor");
    auto* visitor = object->addComponent<house::SocialNPCController>();
    Vec3 kitchen = positionOf("Room_Kitchen");
    // Starts 3 above the kitchen and must come down to floor height, within 0.5 of the same x and
    // z. A miss shows up as an infinite x, not as a flag.
    Vec3 sample = visitor->GetSamplePoint(kitchen + Vec3{0, 3, 0});
    EXPECT_NEAR(sample.y, 0.05f, 0.15f);
    EXPECT_NEAR(sample.x, kitchen.x, 0.5f);
    EXPECT_NEAR(sample.z, kitchen.z, 0.5f);
    // Far above the floor there is nothing.
    EXPECT_TRUE(std::isinf(visitor->GetSamplePoint(kitchen + Vec3{0, 8, 0}).x));
}
