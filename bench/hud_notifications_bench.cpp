#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/game_content.h"
#include "base/club/ceo_types.h"
#include "base/events/event_manager.h"
#include "base/game_type.h"
#include "bench_club_screen.h"
#include "club/ceo_timer_events.h"
#include "core/events/time_events.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/core/resets.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/hud/hud_message_layouts.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// A clock tick every five game minutes, the day timer changing the team's task every two hours.
constexpr int kTicksPerDay = 24 * 12;
constexpr int kTicksPerTask = 2 * 12;
constexpr int kDays = 7;

// A game week of the HUD's notification column: every card shown at the start of each day, then
// a clock tick and a frame per five minutes, and the task changes' checks.
void BM_NotificationsGameWeek(benchmark::State& state) {
    startClubScreenBench("vantaro_hud_notices_bench");
    engine::Runtime& runtime = engine::Runtime::get();
    auto* canvas = engine::GameObject::create("HUD Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* list = toolkit::expand(layout::notificationsLayout(), *canvas)
                     .getComponent<ui::UICEOHUD_Notifications>();
    list->Init();

    using Events = core::GameMode_EventManager;
    const core::TimeTickEvent tick(core::GameDate::startDate());
    const club::CEOTimerChangedTaskEvent task(club::CEOTimerTask::TeamIniciative,
                                              club::CEOTimerTask::TeamEat);
    int ticks = 0;
    for (auto _ : state) {
        for (int day = 0; day < kDays; ++day) {
            for (int i = 0; i < 12; ++i)
                list->card(static_cast<club::CEONotificationType>(i))->ShowDirect(0, 1000);
            for (int t = 0; t < kTicksPerDay; ++t) {
                core::TimeTickEvent e = tick;
                Events::TriggerEvent(e);
                if (t % kTicksPerTask == 0) {
                    club::CEOTimerChangedTaskEvent change = task;
                    Events::TriggerEvent(change);
                }
                runtime.frame();
                ++ticks;
            }
        }
        benchmark::DoNotOptimize(list->notificationsGO.back().get());
    }
    state.counters["ticks_per_week"] = kDays * kTicksPerDay;
    state.SetItemsProcessed(ticks);
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_NotificationsGameWeek)->Unit(benchmark::kMillisecond);
