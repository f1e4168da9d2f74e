/*
 * Gives the season organisation access to the club's period, pending step, awards and match money.
 * It translates between the season's enums and the club's own, and otherwise forwards to the team
 * or finances mode, skipping the call when that mode is missing.
 */
#include "club/season_club_port.h"

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"

namespace club {

league::CEOGamePeriod SeasonClub::currentTimePeriod() {
    // NONE is the answer outside the club mode, so the static period is not read then.
    if (!core::GMCEO::Get()) return league::CEOGamePeriod::NONE;
    // The cast goes by number, not by name: both enums must keep the same values in step, or a
    // period turns into another one without any error.
    return static_cast<league::CEOGamePeriod>(
        static_cast<int>(GameMode_CEO::getCurrentTimePeriod()));
}

void SeasonClub::setPendingSpecialState(league::CEOPendingSpecialState state) {
    // The same cast by number in the other direction. There is no check for a running club mode,
    // since the setter is static.
    GameMode_CEO::setPendingSpecialState(
        static_cast<GameMode_CEO::CEOPendingSpecialState>(static_cast<int>(state)));
}

void SeasonClub::addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->AddCEOExperience(row);
}

void SeasonClub::addTeamMembersExperience(
    const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& row) {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->AddTeamMembersExperience(row);
}

void SeasonClub::hypePayPartido() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->hypePayPartido();
}

void SeasonClub::sponsorPayWinPartido() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->SponsorPayWinPartido();
}

void SeasonClub::resetLastGameVictoryBonus() {
    // Sets the stored bonus to 0 rather than subtracting it, so repeated calls are harmless.
    if (GameMode_Finances* finances = GameMode_Finances::Get()) finances->lastGameVictoryBonus = 0;
}

bool SeasonClub::isSponsorObjectiveRelationshipMet() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team && team->IsSponsorObjectiveRelationshipMet();
}

}  // namespace club
