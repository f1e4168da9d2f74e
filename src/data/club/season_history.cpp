/*
 * Writes the one row that the career record keeps for a season, either at the season start or
 * later as a fallback when the lookup by season finds nothing. Both ways build a row, fill its
 * columns and save it through the shared table object.
 */
#include "data/club/season_history.h"

#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace DB {

// No search for an existing row happens here, so a second call for the same season builds a second
// row, while getByseason keeps returning the first.
CCeo_Season_History_CeoPtr CCeo_Season_History_CeoDAO::CreateSeasonStartRow(
    int season, int teamId, const std::string& objectiveLocale, int objectiveId,
    DB::KYNLeagueType division) {
    auto row = std::make_shared<CCeo_Season_History_Ceo>();
    row->season = season;
    row->team_id = teamId;
    row->objective_id = objectiveLocale;
    row->league_type = enumName(division);
    DAO::Ceo_Season_History_Ceo->save(row, true);
    if (division == DB::KYNLeagueType::LeagueChallenger && objectiveId == kTopThreeObjectiveId) {
        row->objective_id = kTopThreeObjectiveKey;
        DAO::Ceo_Season_History_Ceo->save(row, true);
    }
    return row;
}

CCeo_Season_History_CeoPtr CCeo_Season_History_CeoDAO::GetOrCreateSeasonRow(
    int season, int teamId, const std::string& division) {
    if (auto row = DAO::Ceo_Season_History_Ceo->getByseason(season)) return row;
    engine::Log::warning(
        "Generating <b>CCeo_Season_History_Ceo</b> in a wrong moment (during a security check), "
        "something has been broken if this wasn't generated on season start!");
    auto row = std::make_shared<CCeo_Season_History_Ceo>();
    row->season = season;
    row->team_id = teamId;
    row->objective_id = "";
    // Stored as passed, whereas the season start stores enumName of the division, so callers
    // should pass that same spelling.
    row->league_type = division;
    DAO::Ceo_Season_History_Ceo->save(row, true);
    return row;
}

}  // namespace DB
