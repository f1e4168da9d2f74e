/*
 * Gives the match engine its view of the club by forwarding each call to the team mode, the story
 * mode or the event bus. The mode objects are looked up on every call and no state is kept here.
 * Without a team, queries give a fallback and the payment, relation and experience calls do
 * nothing, so a match can run without a club.
 */
#include "club/match_club_port.h"

#include "base/events/event_manager.h"
#include "base/util/enum_util.h"
#include "club/flow/ceo_state_tournament_idle.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "data/club/ceo_history_events.h"
#include "data/league/teams.h"

namespace club {

int MatchClub::teamId() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // Unlike LeagueClub::teamStateId, which gives no value, a missing team reads as id 0 here.
    return team ? team->TeamId() : 0;
}

DB::Ckyn_team_dataPtr MatchClub::kynTeam() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

float MatchClub::relativeIniciativeAttackChance() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // The same fallback of 50 as LeagueClub, so match and league agree when there is no team.
    return team ? team->RelativeIniciativeAttackChance() : 50;
}

bool MatchClub::isTaskMatchInProgress() {
    GameMode_CEOHistory* history = GameMode_CEOHistory::Get();
    return history && history->isInProgress(DB::CEOMissions::TASK_MATCH);
}

int MatchClub::trainingLevel() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->GetTrainingLevel() : 0;
}

int MatchClub::scoutingLevel() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->getScoutingLevel() : 0;
}

bool MatchClub::canSeeRivalTactic() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team && team->canSeeRivalTactic();
}

bool MatchClub::isMissionCompleted(std::string_view mission) {
    auto value = parseEnum<DB::CEOMissions>(mission);
    // A mission name that does not parse answers false without a log line, as does a missing story
    // mode. The value is tested before it is dereferenced.
    return GameMode_CEOHistory::Get() && value && GameMode_CEOHistory::isMissionCompleted(*value);
}

bool MatchClub::isHistoryBlockUnlocked(std::string_view block) {
    auto value = parseEnum<DB::CEOHistoryBlock>(block);
    return GameMode_CEOHistory::Get() && value &&
           GameMode_CEOHistory::isHistoryBlockUnlocked(*value);
}

void MatchClub::historyMatchWon() {
    // Reports one won match: amount 1, added as an increment, without advancing the tutorial. The
    // bus carries it, so no story mode is looked up here.
    CEOHistoryActionEvent e(DB::CEOMissionObjective::WIN_MATCHES, 1, true, false);
    core::GameMode_EventManager::TriggerEvent(e);
}

bool MatchClub::hasClubGameMode() {
    return core::GMCEO::Get() != nullptr;
}

void MatchClub::hypePayPartido() {
    // SeasonClub forwards to the same team method, so reporting one match through both ports would
    // call it twice.
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->hypePayPartido();
}

void MatchClub::sponsorPayWinPartido() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->SponsorPayWinPartido();
}

void MatchClub::updateMembersRelationAfterMatch() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->updateMembersRelationAfterMatch();
}

void MatchClub::addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) team->AddCEOExperience(row);
}

DB::ClubMember* MatchClub::teamMemberByIndex(int index) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    // The result is a plain pointer that may be null; callers must test it before use.
    return team ? team->GetTeamMemberByIndex(index) : nullptr;
}

void MatchClub::setTournamentLastMatchId(int matchId) {
    // Written straight to a static member of the idle state, so it is stored even when no club
    // mode exists.
    CEOState_TournamentIdle::lastMatchId = matchId;
}

}  // namespace club
