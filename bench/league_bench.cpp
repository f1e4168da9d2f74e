#include <benchmark/benchmark.h>

#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"

namespace {

using namespace DB;

// Ten seasons of six twelve-team double round robins (7,920 matches), all decided but the
// last season's; the club is team 1.
void fillSeasons(int seasons) {
    DAO::reset();
    DAO::createEmpty();
    auto club = std::make_shared<CCeo_Team_Data>();
    club->id = 1;
    DAO::Ceo_Team_Data->save(club, false);
    for (int season = 0; season < seasons; ++season)
        for (int division = 0; division < 6; ++division)
            for (int round = 1; round <= 22; ++round)
                for (int pair = 0; pair < 6; ++pair) {
                    auto match = std::make_shared<Ckyn_league_match_data>();
                    match->idLeague = season * 6 + division + 1;
                    match->idTeam1 = division * 12 + pair * 2 + 1;
                    match->idTeam2 = match->idTeam1 + 1;
                    match->round = round;
                    match->date = static_cast<float>(season * 40 + round);
                    match->idTeamWinner = season + 1 < seasons ? match->idTeam1 : 0;
                    DAO::kyn_league_match_data->save(match, true);
                }
}

// The club's HUD asks for the next match on every clock tick.
void BM_MyNextMatchOverTenSeasons(benchmark::State& state) {
    engine::Log::setConsoleEnabled(false);
    fillSeasons(10);
    for (auto _ : state)
        benchmark::DoNotOptimize(Ckyn_league_dataDAO::getMyNextMatch());
    DAO::reset();
}
BENCHMARK(BM_MyNextMatchOverTenSeasons);

}  // namespace
