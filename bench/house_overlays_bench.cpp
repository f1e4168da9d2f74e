/*
 * Times a runtime frame while task labels and member status overlays are live. The setup builds a
 * canvas with the labels, a camera for them and one anchor object per task, then the status
 * overlays; the timed loop does nothing but run frames. The camera and anchors are assigned to the
 * labels' fields by hand.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "bench_club_screen.h"
#include "core/events/time_events.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "ui/club/overlays/overlay_layouts.h"
#include "ui/club/overlays/ui_ceo_3d_tasks.h"
#include "ui/club/overlays/world_overlays.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// One frame over the house: the task labels follow their rooms and five members' status icons
// run their cycles.
void BM_HouseOverlaysFrame(benchmark::State& state) {
    startClubScreenBench("vantaro_house_overlays_bench");
    engine::Runtime& runtime = engine::Runtime::get();
    core::GameMode_EventManager::TriggerEvent(core::TimeStartEvent());

    auto* canvas = engine::GameObject::create("Labels Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* labels = canvas->addComponent<ui::UICEO3DTasks>();
    toolkit::expand(layout::tasks3DLayout(), *canvas);
    // Comes after the layout is expanded, so the label objects are already under the canvas.
    labels->ShowData();
    auto* camera = engine::GameObject::create("Camera")->addComponent<engine::Camera>();
    labels->Cam = engine::Ref<engine::Camera>(camera);
    // Addresses of the component's own fields, so that the loop below can create a point and store
    // it in each one.
    engine::Transform** anchors[] = {&labels->iniciativaGO, &labels->scoutingGO, &labels->restGO,
                                     &labels->trainingGO,   &labels->hypeGO,     &labels->sleepGO,
                                     &labels->angryGO};
    float x = -6;
    for (engine::Transform** anchor : anchors) {
        auto* point = engine::GameObject::create("CanvasAnchor");
        // The seven points stand in a row at x = -6, -4 and so on up to 6, centred on x = 0, all
        // at height 1 and depth 12.
        point->transform().localPosition = engine::Vec3(x, 1, 12);
        *anchor = &point->transform();
        x += 2;
    }
    for (int member = 0; member < 5; ++member) {
        auto* overlay = engine::GameObject::create("Status");
        // Expanded onto the object itself, not as a child, so the status component can be fetched
        // from that same object.
        toolkit::expandOnto(layout::worldGamerStatusLayout(), *overlay);
        auto* status = overlay->getComponent<ui::UICEOWorld_GamerStatus>();
        // Two different statuses per overlay, so its cycle has more than one entry to go through.
        status->AddStatusInfo(house::GamerStatusInfo::Mood_Tired);
        status->AddStatusInfo(house::GamerStatusInfo::Level_Skills);
    }
    for (auto _ : state) {
        runtime.frame();
        benchmark::DoNotOptimize(labels->iniciativaRect.get());
    }
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_HouseOverlaysFrame)->Unit(benchmark::kMicrosecond);
