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
#include "engine/ui/recycled_list.h"
#include "engine/ui/scroll_rect.h"
#include "preview/club/market/market_preview.h"
#include "ui/club/market/market_layouts.h"
#include "ui/club/market/market_player_row.h"
#include "ui/club/market/market_players_panel.h"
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

// The last listed gamer's row is made and (after a canvas pass) lies within the list's view.
bool lastRowShown(ui::UICEOMarket_Players& players, bool drawn) {
    const int count = players.listedCount();
    ui::UICEOMarket_PlayersBox* row = count > 0 ? players.rowOf(count - 1) : nullptr;
    if (!row || !row->gameObject().activeInHierarchy()) return false;
    if (!drawn || !players.scroll) return true;
    const engine::ui::Rect view = engine::ui::worldRectOf(players.scroll->gameObject());
    const engine::ui::Rect item = engine::ui::worldRectOf(row->gameObject());
    return item.y >= view.y - 0.5f && item.y + item.height <= view.y + view.height + 0.5f;
}

// Opening the market on 500 gamers until its last row is shown, the view sent to the end of
// the list as soon as the list is there (as a player drags the scrollbar down): the frames it
// takes and the longest of them, the open call counted as one. With `drawn` every frame runs
// the canvas pass too (layout and draw commands, at 1080p, with the game's fonts), as the game
// does. The frames until the opening's own work (the first row's focus) is over are counted
// too.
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
    auto pass = [&] {
        if (!drawn) return;
        list.clear();
        engine::ui::collectCanvases(list, 1920, 1080);
        benchmark::DoNotOptimize(list.commands.data());
    };
    using Clock = std::chrono::steady_clock;
    auto since = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double frames = 0, worst = 0, rows = 0, made = 0, settled = 0, openMs = 0, scrolled = 0;
    for (auto _ : state) {
        ui::UICEOMarket* market = buildMarket();
        ui::UICEOMarket_Players& players = *market->playersPanel;
        Clock::time_point start = Clock::now();
        market->FillData();
        market->Open();
        pass();
        double longest = openMs = since(start);
        double afterOpen = 0;
        int count = 0;
        while (!lastRowShown(players, drawn) && count < 1000) {
            start = Clock::now();
            if (players.scroll && players.listedCount() > 0)
                players.scroll->setVerticalNormalizedPosition(0);
            engine::Runtime::get().frame();
            pass();
            afterOpen = std::max(afterOpen, since(start));
            longest = std::max(longest, afterOpen);
            ++count;
        }
        int more = 0;
        while (players.generateRowsRoutine != 0 && more < 1000) {
            start = Clock::now();
            engine::Runtime::get().frame();
            pass();
            longest = std::max(longest, since(start));
            ++more;
        }
        frames = count;
        settled = count + more;
        worst = longest;
        scrolled = afterOpen;
        rows = static_cast<double>(players.listedCount());
        made = players.rows ? static_cast<double>(players.rows->rowsMade()) : 0.0;
        state.PauseTiming();
        engine::destroyImmediate(market->gameObject().transform().parent()
                                     ? &market->gameObject().transform().parent()->gameObject()
                                     : &market->gameObject());
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["frames_to_settled"] = settled;
    state.counters["worst_frame_ms"] = worst;
    state.counters["open_call_ms"] = openMs;
    // The longest frame after the open call until the last row shows.
    state.counters["to_last_row_ms"] = scrolled;
    state.counters["rows"] = rows;
    state.counters["rows_made"] = made;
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
