/*
 * Asks the static NavMesh queries for nearest points and paths, and feeds the mesh builder good
 * and bad geometry. SamplePosition is checked for the point, distance and area mask it reports,
 * CalculatePath for its status and corners. No agents are involved: the tests build a surface, or
 * hand ready data to one, and query it directly. Expected lengths and positions follow from the
 * sizes of the boxes, with some slack because the mesh only approximates them.
 */
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "navigation_fixture.h"

using engine::NavMesh;
using engine::NavMeshAreaVolume;
using engine::NavMeshBuildSource;
using engine::NavMeshHit;
using engine::NavMeshPathStatus;
using engine::Vec3;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Adds up the straight pieces between corners. An empty list or a single corner gives 0, since the
// loop starts at the second corner.
float pathLength(const std::vector<Vec3>& corners) {
    float total = 0;
    for (size_t i = 1; i < corners.size(); ++i)
        total += Vec3::distance(corners[i - 1], corners[i]);
    return total;
}

}  // namespace

TEST_F(NavigationTest, SamplingFindsTheFloorWithinTheRadiusOnTheMaskOnly) {
    // Area 1 covers the floor's right half.
    buildSurface({floor({}, 10, 10)}, {NavMeshAreaVolume{{2.5f, 0, 0}, {5, 2, 10}, 1}});
    // `mask` says which areas the search may use, and `areaMask` is the bit of the area it should
    // land on: 1 for area 0, 2 for area 1. From x = 2.5 the nearest area 0 lies at x = 0, so a
    // radius of 1 finds nothing and a radius of 5 does. Six above is out of reach because the
    // floor's top at 0.05 leaves 5.95 to go.
    struct Case {
        const char* name;
        Vec3 source;
        float radius;
        int mask;
        bool found;
        int areaMask;
    } cases[] = {
        {"three above snaps down", {-2, 3, 0}, 5, NavMesh::AllAreas, true, 1},
        {"six above is beyond five", {-2, 6, 0}, 5, NavMesh::AllAreas, false, 0},
        {"beside the floor, within reach", {-6.5f, 0, 0}, 5, NavMesh::AllAreas, true, 1},
        {"on area 1 with every area", {2.5f, 0, 0}, 1, NavMesh::AllAreas, true, 2},
        {"on area 1 with area 0 only, too near", {2.5f, 0, 0}, 1, 1, false, 0},
        {"on area 1 with area 0 only, far enough", {2.5f, 0, 0}, 5, 1, true, 1},
        {"no area at all", {-2, 0, 0}, 5, 0, false, 0},
        {"not a number", {kNaN, 0, 0}, 5, NavMesh::AllAreas, false, 0},
        {"infinite", {kInf, 0, 0}, 5, NavMesh::AllAreas, false, 0},
        {"radius not a number", {-2, 0, 0}, kNaN, NavMesh::AllAreas, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        // The miss cases are checked as strictly as the finds: both the return value and hit.hit
        // must say no.
        ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius, c.mask), c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) continue;
        EXPECT_NEAR(hit.position.y, kFloorTop, 0.15f);
        EXPECT_LE(hit.distance, c.radius);
        EXPECT_NEAR(hit.distance, Vec3::distance(c.source, hit.position), 1e-3f);
        EXPECT_EQ(hit.mask, c.areaMask);
    }
    // Snapping down keeps the point across.
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-2, 3, 1}, hit, 5, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.x, -2, 1e-3f);
    EXPECT_NEAR(hit.position.z, 1, 1e-3f);
    // From 3 down to the top at 0.05 is 2.95.
    EXPECT_NEAR(hit.distance, 3 - kFloorTop, 0.15f);
}

TEST_F(NavigationTest, NothingIsFoundBeforeAMeshIsBuiltOrOnceItsSurfaceIsGone) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 5, NavMesh::AllAreas));
    EXPECT_EQ(NavMesh::CalculatePath({}, {1, 0, 1}, NavMesh::AllAreas).status,
              NavMeshPathStatus::Invalid);
    auto* surface = buildSurface({floor({}, 10, 10)});
    EXPECT_TRUE(NavMesh::SamplePosition({}, hit, 5, NavMesh::AllAreas));
    // An inactive surface withdraws its mesh from the queries. It is switched on again before
    // being destroyed, so that the last check tests the destruction and not the earlier
    // switch-off.
    surface->gameObject().setActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 5, NavMesh::AllAreas));
    surface->gameObject().setActive(true);
    engine::destroyImmediate(&surface->gameObject());
    EXPECT_FALSE(NavMesh::SamplePosition({}, hit, 5, NavMesh::AllAreas));
}

// A 20 by 20 floor cut by a wall along z = 0 from its left edge to x = 5, and an island
// 4 units right of the floor.
class WalledFloorTest : public NavigationTest {
  protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // The island is 4 wide around x = 16, so it starts at x = 14 while the floor ends at x =
        // 10.
        buildSurface({floor({}, 20, 20), wall({-10, 0, 0}, {5, 0, 0}), floor({16, 0, 0}, 4, 4)});
    }
};

TEST_F(WalledFloorTest, ThePathGoesRoundTheWall) {
    auto path = NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas);
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_LT(flatDistance(path.corners.front(), {-5, 0, -5}), 0.05f);
    EXPECT_LT(flatDistance(path.corners.back(), {-5, 0, 5}), 0.05f);
    // Round the wall's end at x = 5, so never across it further left.
    EXPECT_GT(pathLength(path.corners), 2 * std::hypot(10.0f, 5.0f) - 0.5f);
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vec3 a = path.corners[i - 1], b = path.corners[i];
        // Picks the pieces that change sides of z = 0. Their z values differ, so the division
        // below cannot be by zero.
        if ((a.z < 0) != (b.z < 0)) {
            // Interpolates x where the piece meets z = 0: from (4, -1) to (6, 1) gives 4 + 2 * 1 /
            // 2 = 5.
            float crossingX = a.x + (b.x - a.x) * (0 - a.z) / (b.z - a.z);
            EXPECT_GT(crossingX, 5.0f);
        }
    }
}

TEST_F(WalledFloorTest, ThePathToTheIslandIsPartialAndEndsAtTheNearestEdge) {
    auto path = NavMesh::CalculatePath({-5, 0, -5}, {16, 0, 0}, NavMesh::AllAreas);
    ASSERT_EQ(path.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(path.corners.empty());
    // The path ends a little inside the floor's edge at x = 10, because the mesh stops short of
    // the edge.
    EXPECT_NEAR(path.corners.back().x, 9.5f, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 0, 0.5f);
}

TEST_F(WalledFloorTest, APathFromOrToFarOffTheMeshIsInvalid) {
    struct Case {
        const char* name;
        Vec3 from, to;
    } cases[] = {
        {"from far off", {60, 0, 60}, {-5, 0, 5}},     {"to far off", {-5, 0, -5}, {60, 0, 60}},
        {"from high above", {-5, 20, -5}, {-5, 0, 5}}, {"from no number", {kNaN, 0, 0}, {-5, 0, 5}},
        {"to infinity", {-5, 0, -5}, {kInf, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas);
        EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
        EXPECT_TRUE(path.corners.empty());
    }
}

TEST_F(NavigationTest, AMaskGoesRoundTheAreasItShutsOut) {
    // An area-1 strip across the floor's middle, open at the right end.
    buildSurface({floor({}, 20, 20)}, {NavMeshAreaVolume{{-2.5f, 0, 0}, {15, 2, 2}, 1}});
    auto straight = NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, NavMesh::AllAreas);
    ASSERT_EQ(straight.status, NavMeshPathStatus::Complete);
    // With every area allowed, the strip is no obstacle and the path is one straight piece of 10
    // units.
    EXPECT_EQ(straight.corners.size(), 2u);
    auto around = NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, 1);
    ASSERT_EQ(around.status, NavMeshPathStatus::Complete);
    // The strip ends at x = 5, so the way round is about 10.8 to its near corner, 2 past its end
    // and 10.8 back, roughly 23.5.
    EXPECT_GT(pathLength(around.corners), 20.0f);
    // Shut out of everything but area 1, the start is off its mesh.
    EXPECT_EQ(NavMesh::CalculatePath({-5, 0, -5}, {-5, 0, 5}, 2).status,
              NavMeshPathStatus::Invalid);
}

TEST_F(NavigationTest, BadGeometryIsWarnedAboutAndLeftOut) {
    engine::LogCapture log;
    EXPECT_EQ(engine::buildNavMeshData({}, {}), nullptr);
    EXPECT_TRUE(log.containsPart("no geometry"));

    log.clear();
    // An obstacle alone is geometry but nothing to stand on, which gives a different warning from
    // an empty list.
    auto solidOnly = NavMeshBuildSource::box({}, {10, 1, 10}, NavMeshBuildSource::kObstacle);
    EXPECT_EQ(engine::buildNavMeshData({solidOnly}, {}), nullptr);
    EXPECT_TRUE(log.containsPart("no walkable surface"));

    log.clear();
    // Broken in two ways: five indices leave two over after the first triangle, and that triangle
    // names corner 2 although there are only two corners, 0 and 1.
    auto broken = NavMeshBuildSource::triangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2, 0, 1});
    auto badArea = floor({}, 10, 10, 40);
    auto notFinite = NavMeshBuildSource::box({kNaN, 0, 0}, {5, 0.1f, 5});
    auto data = engine::buildNavMeshData({broken, badArea, notFinite}, {});
    // One usable floor is enough for a mesh; the bad sources do not make the whole build fail.
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(log.containsPart("not a multiple of 3"));
    EXPECT_TRUE(log.containsPart("1 triangles with bad corners"));
    EXPECT_TRUE(log.containsPart("area 40 is out of range"));
    EXPECT_TRUE(log.containsPart("not finite"));
    // The floor with the bad area id walks as area 0.
    auto* surface = engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
    surface->setData(data);
    NavMeshHit hit;
    // Mask 1 admits only area 0, so finding the point shows which area the floor was given.
    ASSERT_TRUE(NavMesh::SamplePosition({}, hit, 1, 1));
    EXPECT_EQ(hit.mask, 1);
}

TEST_F(NavigationTest, TrianglesOfEitherWindingAreWalkableAndSteepOnesAreNot) {
    // Two floor quads, one wound each way, and a ramp too steep to walk.
    std::vector<Vec3> v{{0, 0, 0}, {4, 0, 0}, {4, 0, 4},  {0, 0, 4},
                        {8, 0, 0}, {8, 0, 4}, {12, 6, 0}, {12, 6, 4}};
    // The first quad spans x from 0 to 4 and the second from 4 to 8, with their corners listed in
    // opposite directions. The ramp rises 6 over 4 units, about 56 degrees.
    buildSurface({NavMeshBuildSource::triangles(v, {0, 1, 2, 0, 2, 3, 1, 2, 5, 1, 5, 4}),
                  NavMeshBuildSource::triangles(v, {4, 5, 7, 4, 7, 6})});
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({2, 0.5f, 2}, hit, 0.6f, NavMesh::AllAreas));
    EXPECT_TRUE(NavMesh::SamplePosition({6, 0.5f, 2}, hit, 0.6f, NavMesh::AllAreas));
    // This is the middle of the ramp, and the nearest flat floor is about 3.6 away, so a hit
    // within 0.6 could only be on the ramp itself.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 3, 2}, hit, 0.6f, NavMesh::AllAreas));
}
