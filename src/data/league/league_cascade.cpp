// Removing a whole competition: its matches with their per-gamer results, then its standings.

#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/gamer_match_results.h"

namespace DB {

// Works from the leaves up, because each step finds its rows through the ids of the one above:
// results need their match, matches and standings the competition's id.
void Ckyn_league_dataDAO::deleteLeagueCascade(const Ckyn_league_data& league) {
    for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(league.id)) {
        for (const auto& result : DAO::kyn_gamer_match_result->fillByidMatch(match->id))
            DAO::kyn_gamer_match_result->Delete(result);
        DAO::kyn_league_match_data->Delete(match);
    }
    for (const auto& standing : DAO::kyn_league_team->fillByidLeague(league.id))
        DAO::kyn_league_team->Delete(standing);
    // The competition's own row goes last, and only if the table still holds it.
    if (auto row = DAO::kyn_league_data->getByid(league.id)) DAO::kyn_league_data->Delete(row);
}

}  // namespace DB
