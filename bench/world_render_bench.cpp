/*
 * Splits the cost of a crowded 3D frame over three benchmarks that share one scene and one way to
 * open the back end. The first animates and gathers, the second draws a frame gathered once, and
 * the third runs both through the back end's own frame. The scene lives in the global runtime, so
 * each benchmark resets it on leaving.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/gl_api.h"
#include "engine/render/renderer.h"
#include "engine/world/camera.h"
#include "engine/world/sample_content.h"
#include "engine/world/skinned_mesh_renderer.h"
#include "engine/world/world_gather.h"

// The sample room with 30 skinned figures of about 1,100 triangles each at 1280x720, headless on
// the software rasteriser; milliseconds per frame, split into the CPU's part (culling, skinning,
// blend shapes, vertex assembly) and the drawing of what it prepared.
namespace {

struct Crowd {
    engine::SampleRoom room;
    std::vector<engine::GameObject*> figures;
};

Crowd buildCrowd() {
    engine::Runtime::reset();
    engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
    Crowd crowd;
    crowd.room = engine::buildSampleRoom();
    crowd.room.camera->transform().localPosition = {0, 2.4f, -2.9f};
    crowd.room.camera->transform().localRotation = engine::Quat::euler(25, 0, 0);
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* figure = engine::buildFigure();
        // Six columns by five rows; i / 6 must stay an integer division to give the row. Figure 8
        // is in column 2, row 1, at x -0.5 and z 0.1; figure 29 ends the grid at x 2.5, z 2.8.
        figure->transform().localPosition = {-2.5f + static_cast<float>(i % 6), 0,
                                             -0.8f + static_cast<float>(i / 6) * 0.9f};
        figure->transform().localRotation = engine::Quat::euler(0, static_cast<float>(i) * 37, 0);
        engine::poseFigure(*figure);
        crowd.figures.push_back(figure);
    }
    return crowd;
}

// Moves every figure's bones a little, as an animation would each frame.
void animate(Crowd& crowd, int step) {
    for (std::size_t i = 0; i < crowd.figures.size(); ++i) {
        auto* renderer = crowd.figures[i]->getComponent<engine::SkinnedMeshRenderer>();
        // The index shifts the phase, so neighbours differ within a frame. At step 0, figure 5
        // gets sin(1) * 30, about 25.2, and a blend weight of about 75.7; the weight stays between
        // 0 and 90.
        float swing = std::sin(static_cast<float>(step + static_cast<int>(i)) * 0.2f) * 30;
        for (engine::Transform* bone : renderer->bones())
            if (bone && bone->gameObject().name() == "LeftArm")
                bone->localRotation = engine::Quat::euler(swing, 0, 0);
        renderer->setBlendShapeWeight(0, std::abs(swing) * 3);
    }
}

std::unique_ptr<engine::HeadlessBackend> start(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto backend = engine::HeadlessBackend::create(1280, 720);
    // A back end can exist without being able to draw. The null result tells the caller to return
    // before building the scene.
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no OpenGL context on the surfaceless platform");
        return nullptr;
    }
    return backend;
}

void BM_WorldCrowdSkinning(benchmark::State& state) {
    auto backend = start(state);
    if (!backend) return;
    Crowd crowd = buildCrowd();
    engine::render::WorldFrame frame;
    int step = 0;
    for (auto _ : state) {
        animate(crowd, step++);
        engine::gatherWorld(*crowd.room.camera, frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(frame.indices.size() / 3);
    engine::Runtime::reset();
}

void BM_WorldCrowdDrawing(benchmark::State& state) {
    auto backend = start(state);
    if (!backend) return;
    Crowd crowd = buildCrowd();
    engine::render::WorldFrame frame;
    // Gathered once, outside the loop, so culling and skinning stay out of the drawing time.
    engine::gatherWorld(*crowd.room.camera, frame);
    frame.width = 1280;
    frame.height = 720;
    engine::render::Renderer* renderer = backend->renderer();
    // One whole frame runs untimed, so first-frame work is not counted.
    backend->renderFrame();
    for (auto _ : state) {
        renderer->beginFrame();
        renderer->drawWorld(frame);
        // Waits until the GL commands have completed; without it the loop could time little more
        // than their submission.
        glFinish();
    }
    engine::Runtime::reset();
}

void BM_WorldCrowdFrame(benchmark::State& state) {
    auto backend = start(state);
    if (!backend) return;
    Crowd crowd = buildCrowd();
    engine::Runtime::get().setBackend(backend.get());
    int step = 0;
    for (auto _ : state) {
        animate(crowd, step++);
        backend->renderFrame();
    }
    engine::Runtime::reset();
    // The runtime was given a plain pointer, so it must let go before the local back end is
    // destroyed on return.
    engine::Runtime::get().setBackend(nullptr);
}

}  // namespace

BENCHMARK(BM_WorldCrowdSkinning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldCrowdDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldCrowdFrame)->Unit(benchmark::kMillisecond);
