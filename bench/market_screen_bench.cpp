#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench_club_screen.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/club/team_data.h"
#include "data/hub/player_history_sheet.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_library.h"
#include "engine/render/text_metrics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "ui/club/market/market_layouts.h"
#include "ui/club/market/market_players_panel.h"
#include "ui/club/market/market_preview.h"
#include "ui/club/market/ui_ceo_market.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

constexpr int kClub = 1;
constexpr int kGamers = 500;

// A club and a league world of 500 gamers, every position and tier shown.
void world() {
    startClubScreenBench("vantaro_market_bench");
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value = kClub;
    auto club = std::make_shared<DB::CCeo_Team_Data>();
    club->id = kClub;
    DB::DAO::Ceo_Team_Data->save(club, false);
    auto* object = engine::GameObject::create("GameMode");
    object->addComponent<core::GameMode_DataManager>()->LoadDBReferences();
    object->addComponent<club::GameMode_CEOTeam>();
    auto* mode = object->addComponent<BenchClubMode>();
    mode->startRoutine(mode->Init(nullptr));
    engine::Runtime::get().frame();
    layout::registerMarketPrefabs(engine::Runtime::get());
    vantaro::addMarketFixtureWorld(kGamers);
    auto& filters = ui::UICEOMarket_Players::filters();
    filters.selectedPositions = {true, true, true, true, true};
    filters.selectedAverages = {true, true, true};
}

ui::UICEOMarket* buildMarket() {
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* root = engine::GameObject::create("GUI_CEO_Market");
    root->transform().setParent(&canvas->transform(), false);
    auto* screen = root->addComponent<ui::UICEOMarket>();
    toolkit::expandOnto(layout::marketLayout(), *root);
    return screen;
}

// Opening the market on 500 gamers until its last row is shown: the frames it takes and the
// longest of them. With `drawn` every frame runs the canvas pass too (layout and draw
// commands, at 1080p, with the game's fonts), as the game does.
void marketOpenToLastRow(benchmark::State& state, bool drawn) {
    engine::render::FontLibrary fonts;
    if (drawn) {
        if (!fonts.available()) {
            state.SkipWithError("the game's fonts are not installed");
            return;
        }
        engine::render::setTextMetrics(&fonts);
    }
    world();
    engine::render::DrawList list;
    auto frame = [&] {
        engine::Runtime::get().frame();
        if (!drawn) return;
        list.clear();
        engine::ui::collectCanvases(list, 1920, 1080);
        benchmark::DoNotOptimize(list.commands.data());
    };
    using Clock = std::chrono::steady_clock;
    double frames = 0, worst = 0, rows = 0, last = 0;
    for (auto _ : state) {
        ui::UICEOMarket* market = buildMarket();
        int count = 0;
        double longest = 0;
        Clock::time_point start = Clock::now();
        market->FillData();
        market->Open();
        if (drawn) {
            list.clear();
            engine::ui::collectCanvases(list, 1920, 1080);
        }
        longest = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        while (market->playersPanel->generateRowsRoutine != 0 && count < 1000) {
            start = Clock::now();
            frame();
            longest = std::max(
                longest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            ++count;
        }
        if (drawn && market->playersPanel->scroll) {
            // Down to the last row.
            start = Clock::now();
            market->playersPanel->scroll->setVerticalNormalizedPosition(0);
            frame();
            last = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            longest = std::max(longest, last);
            ++count;
        }
        frames = count;
        worst = longest;
        rows = static_cast<double>(market->playersPanel->shownRows().size());
        state.PauseTiming();
        engine::destroyImmediate(market->gameObject().transform().parent()
                                     ? &market->gameObject().transform().parent()->gameObject()
                                     : &market->gameObject());
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["worst_frame_ms"] = worst;
    state.counters["rows"] = rows;
    if (drawn) state.counters["to_last_row_ms"] = last;
    engine::render::setTextMetrics(nullptr);
    engine::Resets::resetAll();
}

void BM_MarketOpenToLastRow(benchmark::State& state) {
    marketOpenToLastRow(state, false);
}

void BM_MarketOpenToLastRowCanvasPass(benchmark::State& state) {
    marketOpenToLastRow(state, true);
}

}  // namespace

BENCHMARK(BM_MarketOpenToLastRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MarketOpenToLastRowCanvasPass)->Unit(benchmark::kMillisecond)->Iterations(3);
