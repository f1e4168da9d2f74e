/*
 * Connects the mails to two sources: money comes from the data manager, followers and members from
 * the team mode. Both are fetched on each call, and a missing one reads as 0 or no id.
 */
#include "club/league_mail_port.h"

#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_team_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"

namespace club {

float LeagueMail::GetMoney() {
    core::GameMode_DataManager* data = core::DM::Get();
    return data ? data->GetMoney() : 0;
}

int LeagueMail::TeamFollowers() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->TeamFollowers() : 0;
}

void LeagueMail::setTeamFollowers(int followers) {
    // Without a team mode the new count is dropped silently.
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->TeamFollowers(followers);
}

std::optional<int> LeagueMail::teamMemberIdByIndex(int index) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // The index is passed on unchecked; a null member ends as no id, just like a missing team.
    house::CEOTeamMember* member = team ? team->GetTeamMemberByIndex(index) : nullptr;
    if (!member) return std::nullopt;
    return member->GetId();
}

}  // namespace club
