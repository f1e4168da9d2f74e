/*
 * Measures the finances screen over a ledger of 5,000 movements, once for showing all its data and
 * once for stepping through the months. One helper does the untimed set-up in order: the club's
 * records, the game mode with its components, the clock, the ledger and last the screen under a
 * canvas. Each benchmark then drives the returned screen directly and resets the shared state when
 * done.
 */
#include <benchmark/benchmark.h>

#include "bench_club_screen.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/time/schedule_manager.h"
#include "data/club/finances.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/club/team/team_layouts.h"
#include "ui/club/team/ui_ceo_team_finances.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// The history sheet, the saved team and the movements must all carry this id, or the ledger would
// belong to another club than the sheet names.
constexpr int kClub = 1;
constexpr int kMovements = 5000;

// A club whose ledger holds 5,000 movements of every kind over four months, the clock in the
// middle of the third, and the finances screen built from its layout.
ui::UICEOTeam_Finances* finances() {
    startClubScreenBench("vantaro_finances_bench");
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value = kClub;
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    club->id = kClub;
    DB::DAO::Ceo_Team_Data->save(club, false);
    auto* object = engine::GameObject::create("GameMode");
    object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
    object->addComponent<club::GameMode_CEOTeam>();
    object->addComponent<club::GameMode_Finances>();
    auto* mode = object->addComponent<BenchClubMode>();
    // Init is a routine, so it is started on the mode and a frame is run before the rest of the
    // set-up goes on.
    mode->startRoutine(mode->Init(nullptr));
    engine::Runtime::get().frame();

    core::ScheduleManager* clock = core::ScheduleManager::CreatePersistent();
    clock->startRoutine(clock->Init());
    clock->setCurrentDate(core::GameDate(2018, 3, 17, 15));
    const float days = 120;
    for (int i = 0; i < kMovements; ++i) {
        // Cycles through the 17 type values from 2 to 18: movement 20 gets 2 + 3 = 5.
        auto type = static_cast<club::FinancesType>(2 + i % 17);
        // Every third movement is negative, starting with the first. With 5,000 movements the
        // remainder never wraps, so sizes run from 500 to 5499: movement 3 is -503.
        const float amount = (i % 3 == 0 ? -1.0f : 1.0f) * static_cast<float>(500 + i % 7000);
        // The day value climbs evenly from 0 to just under 120: movement 2500 gets 60.
        DB::CCeo_FinancesDAO::SaveMovement(kClub, type, amount, "", 0,
                                           days * static_cast<float>(i) / kMovements, false);
    }

    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* root = engine::GameObject::create("Finances");
    root->transform().setParent(&canvas->transform(), false);
    auto* screen = root->addComponent<ui::UICEOTeam_Finances>();
    toolkit::expandOnto(layout::financesLayout(), *root);
    return screen;
}

// Opening the screen: the week figures, the breakdown and both charts of the month.
void BM_FinancesOpen(benchmark::State& state) {
    ui::UICEOTeam_Finances* screen = finances();
    for (auto _ : state) {
        screen->ShowData();
        benchmark::DoNotOptimize(screen->totalSeasonIncome.get());
    }
    state.SetLabel("this week " + screen->thisWeekIncomeResume->text());
    engine::Resets::resetAll();
}

// One step of the charts to the month before.
void BM_FinancesMonthStep(benchmark::State& state) {
    ui::UICEOTeam_Finances* screen = finances();
    screen->ShowData();
    for (auto _ : state) {
        // A pass is two steps, back and forward again, so the time covers both and the charts
        // don't drift further into the past with each iteration.
        screen->OnPreviousMonth();
        screen->OnNextMonth();
    }
    engine::Resets::resetAll();
}

}  // namespace

BENCHMARK(BM_FinancesOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinancesMonthStep)->Unit(benchmark::kMicrosecond);
