#include <benchmark/benchmark.h>

#include "bench_club_screen.h"
#include "club/flow/world_generation.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/calendar/calendar_layouts.h"
#include "ui/club/calendar/ui_ceo_calendar.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// The calendar built from its layout on a canvas of its own, its 28 boxes spawned.
ui::UICEOCalendar* calendarScreen() {
    layout::registerCalendarPrefabs(engine::Runtime::get());
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* root = engine::GameObject::create("Calendar");
    root->transform().setParent(&canvas->transform(), false);
    auto* screen = root->addComponent<ui::UICEOCalendar>();
    toolkit::expandOnto(layout::calendarLayout(), *root);
    screen->FillData();
    return screen;
}

// One step to the next month on the world of a new game from the shipped tables: the fixtures,
// friendlies and sponsor events read and the 28 boxes filled again.
void BM_CalendarMonthChangeShippedWorld(benchmark::State& state) {
    startClubScreenBench("vantaro_calendar_bench");
    engine::Resources::setRoot({});
    DB::DAO::loadDefaultEst();
    DB::DAO::loadDinData(DB::DAO::getDefaultDinData());
    engine::Random::seed(3);
    club_flow::WorldGeneration::generateNewGameWorld();
    ui::UICEOCalendar* screen = calendarScreen();
    for (auto _ : state) {
        screen->NextMonth();
        benchmark::DoNotOptimize(screen->gridBoxes.front().get());
    }
}
BENCHMARK(BM_CalendarMonthChangeShippedWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
