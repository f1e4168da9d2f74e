/*
 * Times frames of agents walking a nav mesh to random targets, and times building the house's
 * mesh. Both walking benchmarks seed the random numbers, put a mesh in place, spawn agents on it
 * and hand them to walkFrames, which holds the timed loop. The mesh has to come before the agents,
 * since randomMeshPoint keeps guessing until a guess lands on it. The runtime is shared, so each
 * benchmark resets it at both ends.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "club/house/house_scenes.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "nav_mesh_points.h"

namespace {

using engine::Vec3;

// The returned pointers do not own the agents, which live on their game objects in the runtime.
std::vector<engine::NavMeshAgent*> spawnAgents(int count, Vec3 center, float half) {
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        auto* object = engine::GameObject::create("Walker");
        object->transform().localPosition = bench::randomMeshPoint(center, half);
        agents.push_back(object->addComponent<engine::NavMeshAgent>());
    }
    return agents;
}

// Frames of walking agents; each one that has stopped is sent to a new random point.
void walkFrames(benchmark::State& state, const std::vector<engine::NavMeshAgent*>& agents,
                Vec3 center, float half) {
    auto& rt = engine::Runtime::get();
    auto retarget = [&] {
        for (auto* agent : agents)
            if (!agent->hasPath() || agent->remainingDistance() < 0.2f)
                agent->SetDestination(bench::randomMeshPoint(center, half));
    };
    retarget();
    rt.runFrames(60);  // paths found, everyone under way
    for (auto _ : state) {
        rt.frame();
        // Choosing new targets is kept out of the measured time, leaving the frame alone.
        state.PauseTiming();
        retarget();
        state.ResumeTiming();
    }
    // An item is one agent for one frame: 20 agents over 1000 frames count as 20000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(agents.size()));
    int moving = 0;
    for (auto* agent : agents)
        moving += agent->velocity().magnitude() > 0.1f ? 1 : 0;
    state.counters["walking at the end"] = moving;
}

void BM_AgentsWalkingOnAnOpenFloor(benchmark::State& state) {
    engine::Runtime::reset();
    engine::Random::seed(7);
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    auto* surface = engine::GameObject::create("NavMesh")->addComponent<engine::NavMeshSurface>();
    surface->sources.push_back(engine::NavMeshBuildSource::box({}, {20, 0.1f, 20}));
    surface->BuildNavMesh();
    // Starts and targets keep x and z between -9 and 9, inside the floor's edges.
    auto agents = spawnAgents(static_cast<int>(state.range(0)), {}, 9);
    walkFrames(state, agents, {}, 9);
    engine::Runtime::reset();
}

void BM_AgentsWalkingRandomPathsInTheHouse(benchmark::State& state) {
    engine::Runtime::reset();
    engine::Random::seed(7);
    auto& rt = engine::Runtime::get();
    rt.setFixedDelta(1.0f / 60.0f);
    house::buildHouseContent(house::houseSceneNames().front());
    rt.frame();
    // With a half of 30 the guesses span -20 to 40 in x and z; those that miss the mesh are drawn
    // again.
    Vec3 middle{10, 0, 10};
    auto agents = spawnAgents(static_cast<int>(state.range(0)), middle, 30);
    walkFrames(state, agents, middle, 30);
    engine::Runtime::reset();
}

void BM_BuildingTheHouseMesh(benchmark::State& state) {
    engine::Runtime::reset();
    house::buildHouseContent(house::houseSceneNames().front());
    // The house is built once, untimed; each iteration rebuilds this one surface.
    auto* surface = engine::NavMesh::active();
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    engine::Runtime::reset();
}

}  // namespace

// Goal: under 1 ms a frame.
BENCHMARK(BM_AgentsWalkingOnAnOpenFloor)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgentsWalkingRandomPathsInTheHouse)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildingTheHouseMesh)->Unit(benchmark::kMillisecond);
