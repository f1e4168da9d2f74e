/*
 * Supplies the building blocks of the navigation tests: box-shaped floors and walls, a surface
 * built from them, agents placed on it, and a loop that steps frames until the agents arrive.
 * Objects are created in the runtime of EngineTest, so the returned pointers refer to live scene
 * components that the tests go on to change.
 */
#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine_fixture.h"

// A headless runtime with a navigation surface built from floor boxes.
class NavigationTest : public EngineTest {
  protected:
    using Vec3 = engine::Vec3;
    // Half the height of the 0.1 thick floor box, which is centred on y = 0.
    static constexpr float kFloorTop = 0.05f;

    static engine::NavMeshBuildSource floor(Vec3 center, float width, float depth, int area = 0) {
        return engine::NavMeshBuildSource::box(center, {width, 0.1f, depth}, area);
    }
    // An upright wall standing on the floor, from `from` to `to` along one axis.
    static engine::NavMeshBuildSource wall(Vec3 from, Vec3 to) {
        // Raised by 1 so that the 2 high box stands on y = 0. The extra 0.2 gives the wall its
        // thickness and also lengthens it by 0.1 at each end: a wall from z = -5 to -1 reaches z =
        // -0.9.
        Vec3 center = (from + to) * 0.5f + Vec3{0, 1, 0};
        Vec3 size{std::fabs(to.x - from.x) + 0.2f, 2, std::fabs(to.z - from.z) + 0.2f};
        return engine::NavMeshBuildSource::box(center, size, engine::NavMeshBuildSource::kObstacle);
    }

    engine::NavMeshSurface* buildSurface(std::vector<engine::NavMeshBuildSource> sources,
                                         std::vector<engine::NavMeshAreaVolume> volumes = {}) {
        auto* surface =
            engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
        surface->sources = std::move(sources);
        surface->volumes = std::move(volumes);
        EXPECT_TRUE(surface->BuildNavMesh());
        return surface;
    }

    engine::NavMeshAgent* agentAt(Vec3 position, int areaMask = engine::NavMesh::AllAreas) {
        auto* object = engine::GameObject::create("Walker");
        // Kept inactive until position and mask are set, so the agent starts with both in place
        // when it is switched on.
        object->setActive(false);
        object->transform().localPosition = position;
        auto* agent = object->addComponent<engine::NavMeshAgent>();
        agent->areaMask = areaMask;
        object->setActive(true);
        return agent;
    }

    static float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Steps frames until every agent has stopped on its path's end, or the frames run out;
    // `watch` sees every frame.
    bool walkUntilArrived(const std::vector<engine::NavMeshAgent*>& agents, int maxFrames,
                          const std::function<void()>& watch = {}) {
        // Arrival means no pending path, at most 0.1 left and almost no speed, for all agents in
        // the same frame. An agent without a path has 0 left and counts as arrived, so check that
        // SetDestination succeeded first. At least one frame is run before the test for arrival.
        for (int frame = 0; frame < maxFrames; ++frame) {
            rt().frame();
            if (watch) watch();
            bool all = true;
            for (auto* agent : agents)
                all = all && !agent->pathPending() && agent->remainingDistance() <= 0.1f &&
                      agent->velocity().magnitude() < 0.01f;
            if (all) return true;
        }
        return false;
    }
};
