/*
 * Reads contracts, gamers and divisions from the hub's tables on each call and keeps nothing
 * between calls.
 */
#include "data/catalogs/league_lookup.h"

#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"

namespace DB::league_lookup {

std::shared_ptr<Ckyn_team_member> contractOf(int gamerId) {
    return DAO::kyn_team_member->findFirst(&Ckyn_team_member::id_gamer, gamerId);
}

std::vector<std::shared_ptr<CGamer_Data_Ceo>> teamGamers(const Ckyn_team_data& team,
                                                         bool titularsOnly) {
    std::vector<std::shared_ptr<CGamer_Data_Ceo>> out;
    for (const auto& contract :
         DAO::kyn_team_member->fillWhere(&Ckyn_team_member::id_team, team.id.get())) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(contract->id_gamer);
        // A contract whose gamer has no record is skipped, so the result can be shorter than the
        // contract list.
        if (!gamer) continue;
        // Only positions above 5 are dropped; 0 would pass.
        if (titularsOnly && gamer->current_position > 5) continue;
        out.push_back(gamer);
    }
    return out;
}

int divisionOf(const Ckyn_team_data& team) {
    // The names must match exactly, case included; "leaguegold" would give 6, not 4.
    const std::string& division = team.current_division.str();
    if (division == "LeagueChallenger") return 1;
    if (division == "LeagueDiamond") return 2;
    if (division == "LeaguePlatinum") return 3;
    if (division == "LeagueGold") return 4;
    if (division == "LeagueSilver") return 5;
    return 6;
}

}  // namespace DB::league_lookup
