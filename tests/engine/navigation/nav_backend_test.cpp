/*
 * Covers finding and binding the navigation module, and how navigation behaves without it. The
 * first test opens paths that must fail, then works out the expected module path from the running
 * executable. The second passes a null backend to the mesh build and hands the resulting null data
 * to a surface, so agents and queries run with no mesh.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "engine/core/log.h"
#include "engine/navigation/nav_backend.h"
#include "navigation_fixture.h"

using engine::NavBackend;

TEST(NavBackend, AMissingModuleLeavesNothingBoundAndTheOneBesideTheExecutableBindsAll) {
    NavBackend missing;
    EXPECT_FALSE(NavBackend::open("/nonexistent/libvantaro_navigation.so", missing));
    // Never looked for along a search path.
    EXPECT_FALSE(NavBackend::open("libvantaro_navigation.so", missing));
    EXPECT_EQ(missing.buildMesh, nullptr);
    EXPECT_EQ(missing.crowdCorridor, nullptr);

    char exe[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(length, 0);
    std::string folder(exe, static_cast<size_t>(length));
    // Cuts at the last slash and drops it too: "/opt/app/tests" has it at index 8 and becomes
    // "/opt/app".
    folder.resize(folder.rfind('/'));
    EXPECT_EQ(std::string(NavBackend::fileName()), folder + "/libvantaro_navigation.so");
    const NavBackend* backend = NavBackend::get();
    ASSERT_NE(backend, nullptr);
    EXPECT_NE(backend->buildMesh, nullptr);
    EXPECT_NE(backend->crowdCorridor, nullptr);
}

// Without the module no mesh is built: the build says why, and agents stand where they are.
TEST_F(NavigationTest, WithoutTheModuleNoMeshIsBuiltAndAgentsStandStill) {
    engine::LogCapture log;
    auto data = engine::buildNavMeshData({floor({}, 20, 20)}, {}, {}, nullptr);
    EXPECT_EQ(data, nullptr);
    EXPECT_TRUE(log.containsPart("navigation module is missing"));

    auto* surface = engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
    surface->setData(data);
    auto* agent = agentAt({1, kFloorTop, 1});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({5, kFloorTop, 5}));
    for (int frame = 0; frame < 30; ++frame)
        rt().frame();
    // The comparison is exact: thirty frames may not shift the agent at all, not even down to a
    // floor.
    EXPECT_EQ(agent->transform().position(), (Vec3{1, kFloorTop, 1}));
    EXPECT_EQ(engine::NavMesh::CalculatePath({1, 0, 1}, {5, 0, 5}, -1).status,
              engine::NavMeshPathStatus::Invalid);
    engine::NavMeshHit hit;
    EXPECT_FALSE(engine::NavMesh::SamplePosition({1, 0, 1}, hit, 5, -1));
}
