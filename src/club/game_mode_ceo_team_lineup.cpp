/*
 * Finds the club's fame level by passing the follower count stored in its team row to the fame
 * level lookup, anew on each call; without a row the result is null.
 */
#include <string>

#include "club/game_mode_ceo_team.h"
#include "data/club/fame_levels.h"
#include "data/club/team_data.h"
#include "engine/core/log.h"

namespace club {

DB::ClubMember* GameMode_CEOTeam::GetTeamMemberByCurrentPosition(int lineup) {
    engine::Log::error("NOT BUILT: GameMode_CEOTeam.GetTeamMemberByCurrentPosition " +
                       std::to_string(lineup));
    return nullptr;
}

std::shared_ptr<DB::CCeo_List_Fame_Levels> GameMode_CEOTeam::GetFameLevel() {
    auto row = CEOTeamData();
    return row ? DB::CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(row->followers) : nullptr;
}

}  // namespace club
