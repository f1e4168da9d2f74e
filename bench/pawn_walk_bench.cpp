#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/world/camera.h"
#include "engine/world/light.h"
#include "engine/world/mesh_renderer.h"
#include "walking_pawns.h"

namespace {

constexpr int kPawns = 30;

void reportCrowd(benchmark::State& state, const WalkingPawns& crowd) {
    state.counters["walking at the end"] = walkingCount(crowd);
    state.counters["arrivals"] = crowd.arrivals;
}

// The headless frame of thirty pawns walking the house: arrival tests, steering, the crowd's
// avoidance, walk parameters and the skinned bodies' animation, without drawing.
// Goal: under 1 ms a frame.
void BM_ThirtyPawnsWalkingTheHouse(benchmark::State& state) {
    WalkingPawns crowd;
    startWalkingPawns(crowd, kPawns);
    engine::Runtime& runtime = engine::Runtime::get();
    for (auto _ : state)
        runtime.frame();
    reportCrowd(state, crowd);
    state.counters["goal ms a frame"] = 1;
    state.SetLabel("goal: under 1 ms a frame");
    engine::Runtime::reset();
}

// The house floor as a visible plane, a sun and a camera looking down on the square the pawns
// walk in.
void stageFor(const WalkingPawns& crowd) {
    engine::GameObject* floor = engine::GameObject::create("Floor_Visible");
    floor->transform().localPosition = {crowd.middle.x, 0, crowd.middle.z};
    floor->addComponent<engine::MeshFilter>()->mesh = engine::createPrimitiveMesh(
        {engine::PrimitiveShape::Box, {2 * crowd.half + 4, 0.02f, 2 * crowd.half + 4}}, "floor");
    auto tiles = std::make_shared<engine::Material>("floor");
    tiles->setColor({0.55f, 0.5f, 0.45f, 1});
    floor->addComponent<engine::MeshRenderer>()->materials = {tiles};
    engine::GameObject* sun = engine::GameObject::create("Light");
    sun->transform().localRotation = engine::Quat::euler(50, -30, 0);
    sun->addComponent<engine::Light>();
    engine::GameObject* eye = engine::GameObject::create("Camera");
    eye->setTag("MainCamera");
    eye->transform().localPosition = {crowd.middle.x, 22, crowd.middle.z - 24};
    eye->transform().localRotation = engine::Quat::euler(42, 0, 0);
    eye->addComponent<engine::Camera>()->backgroundColor = {0.1f, 0.12f, 0.16f, 1};
}

// The same thirty pawns drawn at 1280x720 by the software rasteriser each frame: the whole
// frame, update and drawing. Goal: 60 frames a second.
void BM_ThirtyPawnsWalkingTheHouseDrawn(benchmark::State& state) {
    auto backend = engine::HeadlessBackend::create(1280, 720);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return;
    }
    WalkingPawns crowd;
    startWalkingPawns(crowd, kPawns);
    stageFor(crowd);
    engine::Runtime& runtime = engine::Runtime::get();
    runtime.setBackend(backend.get());
    for (auto _ : state) {
        runtime.frame();
        backend->renderFrame();
    }
    reportCrowd(state, crowd);
    state.counters["frames per second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["goal frames per second"] = 60;
    state.SetLabel("goal: 60 frames a second at 1280x720");
    engine::Runtime::reset();
    engine::Runtime::get().setBackend(nullptr);
}

}  // namespace

BENCHMARK(BM_ThirtyPawnsWalkingTheHouse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThirtyPawnsWalkingTheHouseDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();
