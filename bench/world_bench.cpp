/*
 * Measures how long it takes to build a new game's world and reports the process's peak memory
 * beside it. The default data is loaded once, while each pass reloads the game's changing tables
 * with the timer paused. The tables live in the shared DAO, so it is reset before and after the
 * run.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "base/game_type.h"
#include "club/flow/world_generation.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

using core::CurrentGameType;
using core::GameType;

namespace {

using namespace DB;

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is in kilobytes. It is the high-water mark of the whole process and never
    // falls, so set-up counts too.
    return usage.ru_maxrss;
}

// A new game's world from the shipped tables: the 72 league teams, their gamers, the free
// agents and staff, then the first skills, pay, captains, identities and tactics.
void BM_NewGameWorldFromShippedTables(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    engine::Resources::setRoot({});
    CurrentGameType::set(GameType::CEO_MODE);
    DAO::reset();
    DAO::loadDefaultEst();
    std::string newGame = DAO::getDefaultDinData();
    for (auto _ : state) {
        state.PauseTiming();
        DAO::loadDinData(newGame);
        // Reseeding gives each pass the same random sequence, which keeps the timings comparable.
        engine::Random::seed(3);
        state.ResumeTiming();
        club_flow::WorldGeneration::generateNewGameWorld();
        club_flow::WorldGeneration::prepareFirstStart();
        benchmark::DoNotOptimize(DAO::kyn_team_data->count());
        state.PauseTiming();
        DAO::kyn_team_data->clear();
        DAO::kyn_team_member->clear();
        DAO::Gamer_Data_Ceo->clear();
        DAO::kyn_profile->clear();
        state.ResumeTiming();
    }
    state.counters["peak_kB"] = static_cast<double>(peakKilobytes());
    DAO::reset();
}
BENCHMARK(BM_NewGameWorldFromShippedTables)->Unit(benchmark::kMillisecond);

}  // namespace
