/*
 * Keeps the player's club row and the "mode_CEO_team_id" entry of the history sheet on the same
 * team id, both when a game begins and when the club changes during one. Either path may empty the
 * table first, so callers should go on with the row handed back. Neither path picks a tactic;
 * EnsureTactic does that on the row passed to it.
 */
#include "data/club/team_data.h"

#include "data/catalogs/tactics.h"
#include "data/club/fame_levels.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"

namespace DB {

void CCeo_Team_DataDAO::deleteAll() {
    // Walks a copy of the list, so deleting rows cannot disturb the loop.
    auto rows = *DAO::Ceo_Team_Data->fill();
    for (const auto& row : rows)
        DAO::Ceo_Team_Data->Delete(row);
}

CCeo_Team_DataPtr CCeo_Team_DataDAO::CreateClub(int teamId, const std::string& name) {
    deleteAll();
    auto row = std::make_shared<CCeo_Team_Data>();
    row->id = teamId;
    row->name = name;
    DAO::Ceo_Team_Data->save(row, true);
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value =
        static_cast<float>(teamId);
    return row;
}

CCeo_Team_DataPtr CCeo_Team_DataDAO::ChangeClub(int teamId) {
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value =
        static_cast<float>(teamId);
    auto row = DAO::Ceo_Team_Data->getByid(teamId);
    if (!row) {
        deleteAll();
        row = std::make_shared<CCeo_Team_Data>();
        row->id = teamId;
        DAO::Ceo_Team_Data->save(row, true);
    }
    row->season_objective_id = "desconocido";
    if (auto unknown = DAO::Ceo_List_Fame_Levels->getByid(DbString("desconocido"))) {
        float min = static_cast<float>(unknown->Followers_Min);
        float max = static_cast<float>(unknown->Followers_Max);
        // A range of 100 to 1100 gives 200, and the cast drops any fraction.
        row->followers = static_cast<int>(min + (max - min) * 0.1f);
    }
    return row;
}

void CCeo_Team_DataDAO::EnsureTactic(CCeo_Team_Data& row) {
    if (row.tacticId != 0) return;
    auto tactics = DAO::Ceo_Tactics_Qor->fill();
    if (tactics->size() <= kDefaultTacticIndex) {
        engine::Log::warning("The tactics list has no default tactic at index " +
                             std::to_string(kDefaultTacticIndex) + "; the club keeps none");
        return;
    }
    row.tacticId = (*tactics)[kDefaultTacticIndex]->id;
}

}  // namespace DB
