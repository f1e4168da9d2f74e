/*
 * Measures the club HUD in two ways: the cost of a single clock event sent through the event
 * manager, and the cost of a whole engine frame. Both open the HUD once before their loop, which
 * keeps the set-up out of the time. Both reset the shared state after it, so the HUD opened for
 * one is not carried into the other.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "bench_club_hud.h"
#include "core/events/time_events.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/club/hud/hud_layout.h"
#include "ui/club/hud/ui_ceo_hud.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// One clock tick as the HUD and its boxes hear it.
void BM_ClubHudClockTick(benchmark::State& state) {
    ui::UICEOHUD* hud = openClubHudBench("vantaro_club_hud_bench");
    const core::TimeTickEvent tick(core::GameDate::startDate());
    for (auto _ : state) {
        // A new copy for each trigger keeps the start date the same in every pass, whatever a
        // listener does to the event.
        core::TimeTickEvent e = tick;
        core::GameMode_EventManager::TriggerEvent(e);
        benchmark::DoNotOptimize(hud->hourText.get());
    }
    engine::Resets::resetAll();
}

// One frame of the game with the HUD open.
void BM_ClubHudFrame(benchmark::State& state) {
    openClubHudBench("vantaro_club_hud_bench");
    engine::Runtime& runtime = engine::Runtime::get();
    for (auto _ : state)
        runtime.frame();
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_ClubHudClockTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClubHudFrame)->Unit(benchmark::kMicrosecond);
