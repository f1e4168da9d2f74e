/*
 * Times the filling of the web ranking page, for teams in a generated world and for gamers in a
 * small made-up one. Each benchmark first writes its world into the DAO tables, then fills a newly
 * built page or refills the same one, as its argument says. Making and destroying pages stays
 * outside the measured time.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_club_screen.h"
#include "club/flow/world_generation.h"
#include "data/catalogs/gamer_data.h"
#include "data/league/contracts.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/club/web/web_layouts.h"
#include "ui/club/web/web_rankings.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

using ui::UICEOWebRankingTeams;

// A ranking page built from its layout on a canvas of its own.
UICEOWebRankingTeams* rankingPage(bool gamers) {
    auto* canvas = engine::GameObject::create("Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    auto* root = engine::GameObject::create(gamers ? "Gamer Ranking" : "Team Ranking");
    root->transform().setParent(&canvas->transform(), false);
    // Expanding the layout puts the components on `root`, so the page can be looked up only
    // afterwards.
    toolkit::expandOnto(layout::webRankingPageLayout(gamers), *root);
    return root->getComponent<UICEOWebRankingTeams>();
}

// The world of a new game from the shipped tables.
void shippedWorld() {
    startClubScreenBench("vantaro_web_rankings_bench");
    engine::Resources::setRoot({});
    DB::DAO::loadDefaultEst();
    DB::DAO::loadDinData(DB::DAO::getDefaultDinData());
    // Seeded just before the generation, so the same tables give the same world on each call.
    engine::Random::seed(3);
    club_flow::WorldGeneration::generateNewGameWorld();
}

// Forty west European teams of five starters, each with a profile: 200 gamers, 160 shown.
void westEuropeStarters() {
    startClubScreenBench("vantaro_web_rankings_bench");
    // Runs on across the teams: team 1 has gamers 1 to 5, team 2 starts at 6 and team 40 ends at
    // 200. The contract and the profile take the gamer's number as their id too.
    int gamer = 1;
    for (int t = 1; t <= 40; ++t) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = t;
        team->conference = DB::DbString("west_europe");
        team->current_division = DB::DbString("LeagueSilver");
        DB::DAO::kyn_team_data->save(team, false);
        for (int position = 1; position <= 5; ++position, ++gamer) {
            auto record = std::make_shared<DB::CGamer_Data_Ceo>();
            record->id = gamer;
            record->current_position = position;
            DB::DAO::Gamer_Data_Ceo->save(record, false);
            auto contract = std::make_shared<DB::Ckyn_team_member>();
            contract->id = gamer;
            contract->id_gamer = gamer;
            contract->id_team = t;
            DB::DAO::kyn_team_member->save(contract, false);
            auto profile = std::make_shared<DB::Ckyn_profile>();
            profile->id = gamer;
            // Spreads the values without ties, as 37 and 1000 share no factor: gamer 1 gets 37,
            // gamer 27 gets 999 and gamer 28 gets 36. The ranking therefore differs from the order
            // of ids.
            profile->ranking_exp = gamer * 37 % 1000;
            DB::DAO::kyn_profile->save(profile, false);
        }
    }
}

// Argument 0: the first fill of a new page, rows made; 1: a refill of the same page.
void BM_WebTeamRankingShippedWorld(benchmark::State& state) {
    shippedWorld();
    const bool refill = state.range(0) == 1;
    UICEOWebRankingTeams* page = rankingPage(false);
    for (auto _ : state) {
        // A first fill needs a page without rows, so the old one is replaced with the timer
        // paused. This holds for the first iteration too, which discards the page built above.
        if (!refill) {
            state.PauseTiming();
            engine::destroyImmediate(&page->gameObject());
            page = rankingPage(false);
            state.ResumeTiming();
        }
        page->InitForTeams();
        benchmark::DoNotOptimize(page->teamBoxes.size());
    }
    // Taken from the last fill, the label shows how many rows the time stands for.
    state.SetLabel(std::to_string(page->teamBoxes.size()) + " teams");
    engine::Resets::resetAll();
}
BENCHMARK(BM_WebTeamRankingShippedWorld)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WebGamerRanking160(benchmark::State& state) {
    westEuropeStarters();
    const bool refill = state.range(0) == 1;
    UICEOWebRankingTeams* page = rankingPage(true);
    for (auto _ : state) {
        // The same swap as for teams, with the gamer layout; a refill skips it and keeps the rows
        // already made.
        if (!refill) {
            state.PauseTiming();
            engine::destroyImmediate(&page->gameObject());
            page = rankingPage(true);
            state.ResumeTiming();
        }
        page->InitForGamers();
        benchmark::DoNotOptimize(page->teamBoxes.size());
    }
    state.SetLabel(std::to_string(page->teamBoxes.size()) + " rows");
    // Clears the world, so that the next call builds its own from the start.
    engine::Resets::resetAll();
}
BENCHMARK(BM_WebGamerRanking160)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
