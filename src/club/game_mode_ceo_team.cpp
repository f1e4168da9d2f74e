#include "club/game_mode_ceo_team.h"

#include "club/game_mode_ceo.h"
#include "engine/core/log.h"

namespace club {

GameMode_CEOTeam* GameMode_CEOTeam::Get() {
    GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->gameObject().getComponent<GameMode_CEOTeam>() : nullptr;
}

std::vector<DB::CGamer_Data_CeoPtr> GameMode_CEOTeam::getTeamMembersGamerData() {
    engine::Log::error("NOT BUILT: GameMode_CEOTeam.getTeamMembersGamerData");
    return {};
}

DB::ClubMember* GameMode_CEOTeam::GetCaptain() {
    engine::Log::error("NOT BUILT: GameMode_CEOTeam.GetCaptain");
    return nullptr;
}

}  // namespace club
