/*
 * Plays the first house on a headless backend and times whole frames, including the capture of
 * each picture. Before timing, the outlines are switched on, the clock is started and each camera
 * gets a post-processing stack. Each pass of the loop then sets the pan, starts a profile blend
 * where none is running, runs one frame and captures it. The counters show whether outlines,
 * blends and the day cycle really took part in the run.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "../tests/club/house/first_house_player.h"
#include "app/game_content.h"
#include "app/game_scenes.h"
#include "base/game_type.h"
#include "base/ports/port_slot.h"
#include "base/view/outline_object.h"
#include "club/club_portraits.h"
#include "club/house/spawner_content.h"
#include "club/house/spawner_prefabs.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/platform/sdl_backend.h"
#include "engine/render/texture.h"
#include "engine/world/camera.h"
#include "first_house_entry.h"
#include "ui/layouts/screen_layouts.h"
#include "view/camera/camera_move_common.h"
#include "view/camera/camera_move_touch.h"
#include "view/lighting/day_light_controller.h"
#include "view/postprocessing/updatable_profile.h"

namespace {

// The first house with everyone walking its day, every outline on and the orbit camera panning
// each frame, drawn at 1280 by 720 headless: milliseconds per frame (the goal is 60 frames a
// second, 16.7 ms).
void BM_HouseViewFrame(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    auto root = std::filesystem::temp_directory_path() / "vantaro_house_view_bench";
    engine::Paths::setRoot(root);
    vantaro::installPorts();
    vantaro::registerResets();
    engine::Resets::resetAll();
    engine::Runtime& rt = engine::Runtime::get();
    auto backend = engine::HeadlessBackend::create(1280, 720);
    if (!backend || !backend->drawing()) {
        state.SkipWithError("no drawing context");
        return;
    }
    rt.setBackend(backend.get());
    // Waits for the intro flight to end as well, since it holds the camera that the loop pans.
    if (!bench_house::enterFirstHouse(rt, true)) {
        state.SkipWithError("the first house did not load");
        return;
    }
    int outlines = 0;
    for (auto* outline : rt.findObjectsOfType<view::OutlineObject>()) {
        outline->isMouseIn = true;
        outline->SetOutline();
        ++outlines;
    }
    // The clock runs, so the day cycle glides between its ticks.
    auto cycles = rt.findObjectsOfType<view::DayLightController>();
    if (auto* clock = core::ScheduleManager::Instance.get()) clock->CEOHistoryCountTime();
    // The starting point for day_glide, which reports how far the first controller's animation has
    // moved by the end, or 0 when there is no controller.
    const float cycleStart = cycles.empty() ? 0 : cycles.front()->currentAnimation;
    auto cameras = rt.findObjectsOfType<core::CameraMoveCommon>();
    // The cameras' profiles blend between a plain and a graded look, two seconds each way.
    auto plain = std::make_shared<engine::PostProcessProfile>();
    // Grading is enabled in the plain profile too, and the graded one starts as its copy, so the
    // two differ only in exposure, temperature and vignette.
    plain->colorGrading.enabled = true;
    auto graded = std::make_shared<engine::PostProcessProfile>(*plain);
    graded->colorGrading.postExposure = 0.5f;
    graded->colorGrading.temperature = 30;
    graded->vignette.enabled = true;
    // One stack per camera, all sharing the same two profiles.
    std::vector<engine::PostProcessingBehaviour*> stacks;
    for (engine::Camera* camera : rt.findObjectsOfType<engine::Camera>()) {
        auto* stack = camera->gameObject().addComponent<engine::PostProcessingBehaviour>();
        stack->profile = plain;
        stacks.push_back(stack);
    }
    int blends = 0;
    float direction = 1;
    int frame = 0;
    for (auto _ : state) {
        for (core::CameraMoveCommon* camera : cameras) {
            // Cameras without the touch component are left alone. For the others, the pan input
            // and its enabling flag are set again before every frame.
            if (auto* touch = camera->getComponent<view::CameraMoveTouch_CEO>()) {
                touch->controlXPan = 0.01f * direction;
                camera->isCameraPanEnabled = true;
            }
        }
        // The pan turns round every 120 frames, so the camera sweeps back and forth instead of
        // drifting one way. Over 300 iterations it runs 120 frames forward, 120 back and 60
        // forward.
        if (++frame % 120 == 0) direction = -direction;
        for (engine::PostProcessingBehaviour* stack : stacks) {
            // A blend component still on the object means its blend is under way, and a second one
            // is not added. Once it is gone, the next blend heads for the other profile: from
            // plain to graded first, then back. Two seconds are 120 frames at the fixed step.
            if (stack->getComponent<view::TimeUpdatableProfile>()) continue;
            stack->gameObject().addComponent<view::TimeUpdatableProfile>()->LerpOverTimeTo(
                stack, stack->profile == plain ? graded : plain, 2);
            ++blends;
        }
        rt.frame();
        engine::Texture picture;
        // Fetching the picture is part of the measured time, and the frame's drawing has to be
        // finished before its pixels can be read.
        backend->capture(picture);
    }
    state.counters["outlines"] = outlines;
    state.counters["blends"] = blends;
    state.counters["day_glide"] =
        cycles.empty() ? 0 : cycles.front()->currentAnimation - cycleStart;
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The runtime was given a raw pointer, so it is cleared before the local backend is destroyed
    // on return. The reset runs while the backend still exists.
    rt.setBackend(nullptr);
    engine::Resets::resetAll();
    std::filesystem::remove_all(root);
}
// 300 frames are 5 seconds of game time, enough for each camera's profile to blend both ways.
BENCHMARK(BM_HouseViewFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
