/*
 * Lets the league tables query the club without checking whether one is running. Each method
 * fetches the game mode object again through Get() and gives a fixed fallback when it is null.
 */
#include "club/league_club_port.h"

#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "engine/core/log.h"

namespace club {

std::optional<int> LeagueClub::teamStateId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // A team mode that has no CEOTeamData yet counts as no team, so TeamId is read only once the
    // data is there.
    if (!team || !team->CEOTeamData()) return std::nullopt;
    return team->TeamId();
}

DB::KYNConferences LeagueClub::teamConference() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // Callers cannot tell this fallback from a team that really plays in west_europe.
    return team ? team->TeamConference() : DB::KYNConferences::west_europe;
}

bool LeagueClub::isCurrentFameLevelOkToPromote() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team && team->IsCurrentFameLevelOkToPromote();
}

float LeagueClub::iniciative() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->Iniciative() : 0;
}

float LeagueClub::relativeIniciativeAttackChance() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // The fallback is 50, not 0, and matches the one in MatchClub.
    return team ? team->RelativeIniciativeAttackChance() : 50;
}

bool LeagueClub::hasStoryState() {
    return GameMode_CEOHistory::Get() != nullptr;
}

bool LeagueClub::isLeaguesBlockUnlocked() {
    // The unlock check is static, so the instance is tested first to answer false without a story.
    return GameMode_CEOHistory::Get() &&
           GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES);
}

}  // namespace club
