#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/league/league_world.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/league_lookup.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "hero_world.h"
#include "side_by_side.h"

namespace {

using namespace DB;

// The 72-team league world with the shipped heroes, tactics and mastery curve.
bool buildHeroWorld() {
    engine::Log::setConsoleEnabled(false);
    engine::Resources::setRoot({});
    DAO::createEmpty();
    engine::Random::seed(21);
    league_world::build(30);
    return bench_support::loadShippedHeroes();
}

// A gamer's row for a hero found by reading the whole table, made when missing.
CCeo_Gamer_DomainPtr scannedDomain(int gamerId, int heroId) {
    for (const auto& row : DAO::Ceo_Gamer_Domain->fillWhere(&CCeo_Gamer_Domain::id_gamer, gamerId))
        if (row->id_domain == heroId) return row;
    auto row = std::make_shared<CCeo_Gamer_Domain>();
    row->id_gamer = gamerId;
    row->id_domain = heroId;
    DAO::Ceo_Gamer_Domain->save(row, true);
    return row;
}

// The computer rival's mastery set before a match, for every team of the world in turn, once
// every starter has his rows and the gamers retired in a long career have left theirs (the
// argument: rows of gamers no longer in the world). The reference writes the same rows of the
// same starters but finds each by reading the whole table.
void BM_RivalMasteryOfEveryTeam(benchmark::State& state) {
    if (!buildHeroWorld()) {
        state.SkipWithError("the shipped heroes or tactics are missing");
        return;
    }
    std::vector<Ckyn_team_dataPtr> teams;
    for (int id = 1; id <= 72; ++id) {
        teams.push_back(DAO::kyn_team_data->getByid(id));
        CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*teams.back(), 1);
    }
    auto heroes = DAO::Ceo_List_Heroes->fill();
    const auto retiredRows = static_cast<size_t>(state.range(0));
    for (size_t i = 0; i < retiredRows; ++i)
        CCeo_Gamer_DomainDAO::getDomain(100000 + static_cast<int>(i / heroes->size()),
                                        (*heroes)[i % heroes->size()]->id);
    const int level = CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(2);
    bench_support::sideBySide(
        state,
        [&] {
            for (const auto& team : teams)
                CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*team, 1);
        },
        [&] {
            for (const auto& team : teams)
                for (const auto& starter : league_lookup::teamGamers(*team, true))
                    for (const auto& hero : *heroes)
                        scannedDomain(starter->id.get(), hero->id)->domain_exp_points = level;
        });
    state.counters["rows"] = static_cast<double>(DAO::Ceo_Gamer_Domain->count());
    DAO::createEmpty();
}
BENCHMARK(BM_RivalMasteryOfEveryTeam)
    ->Arg(0)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
