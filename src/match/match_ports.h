#pragma once

// What the match engine asks of the club game mode (team, club values, story progress, match
// pay and experience, its flow).
//
// The result port is the league organisation's booking of the club's match result
// (league/league_result_booking.h).
//
// The preparation port joins the turn pipeline to the match's own preparation parts (next-match
// training bonuses and rival tactic, the computer rival's lane commands, the sponsor
// challenges).

#include <memory>
#include <string_view>

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"

namespace DB {
class ClubMember;
class CCeo_List_Ceo_Experience;
}  // namespace DB

namespace match {

class MatchRoundResult;
class MatchCEOResult;

class MatchClubPort {
  public:
    virtual ~MatchClubPort() = default;
    // GameMode_CEOTeam.TeamId: the club's team id; 0 without a club.
    virtual int teamId() = 0;
    // GameMode_CEOTeam.KynTeam: the club's league team row, or none.
    virtual DB::Ckyn_team_dataPtr kynTeam() = 0;
    // GameMode_CEOTeam.RelativeIniciativeAttackChance: the club's initiative chance, 30 to 70.
    virtual float relativeIniciativeAttackChance() = 0;
    // Whether the story state exists and its mission TASK_MATCH is in progress.
    virtual bool isTaskMatchInProgress() = 0;

    // --- Club values ---
    // GameMode_CEOTeam.GetTrainingLevel: the club's training level; 0 without a club.
    virtual int trainingLevel() = 0;
    // GameMode_CEOTeam.getScoutingLevel: the club's scouting level; 0 without a club.
    virtual int scoutingLevel() = 0;
    // GameMode_CEOTeam.canSeeRivalTactic: the club's scouting shows the rival's tactic.
    virtual bool canSeeRivalTactic() = 0;

    // --- Story progress ---
    // GameMode_CEOHistory.isMissionCompleted: false without the story state.
    virtual bool isMissionCompleted(std::string_view mission) = 0;
    // GameMode_CEOHistory.isHistoryBlockUnlocked: false without the story state.
    virtual bool isHistoryBlockUnlocked(std::string_view block) = 0;
    // Raises CEOHistoryActionEvent(WIN_MATCHES, 1, true, false): a story match was won.
    virtual void historyMatchWon() = 0;

    // --- After a match ---
    // Whether the club game mode exists (GMCEO.Get()).
    virtual bool hasClubGameMode() = 0;
    virtual void hypePayPartido() = 0;
    virtual void sponsorPayWinPartido() = 0;
    virtual void updateMembersRelationAfterMatch() = 0;
    virtual void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) = 0;
    // GameMode_CEOTeam.GetTeamMemberByIndex: the house member of that index, or none.
    virtual DB::ClubMember* teamMemberByIndex(int index) = 0;
    // CEOState_TournamentIdle.lastMatchId: the venue plays the after-match cinematic of it.
    virtual void setTournamentLastMatchId(int matchId) = 0;
};

// The league organisation's booking of the club's own match result.
class MatchResultPort {
  public:
    virtual ~MatchResultPort() = default;
    // KYNTournamentGenerator.saveMyMatchResult: the round score and winner into the fixture.
    virtual void saveMyMatchResult(const MatchCEOResult& result) = 0;
    // KYNTournamentGenerator.saveGamerMatchResults: every gamer's match result and rating.
    virtual void saveGamerMatchResults(const MatchCEOResult& result) = 0;
    // KYNTournamentGenerator.generateMailsAndNewsAfterMatch: the club's news of the match.
    virtual void generateMailsAndNewsAfterMatch(const MatchCEOResult& result) = 0;
    // KYNTournamentGenerator.updateStatusAfterMyMatch.
    virtual void updateStatusAfterMyMatch(const MatchCEOResult& result) = 0;
    // KYNTournamentGenerator.processEndMatch: the fixture, with its winner, into its competition.
    virtual void processEndMatch(const DB::Ckyn_league_match_dataPtr& fixture) = 0;
};

class MatchPreparationPort {
  public:
    virtual ~MatchPreparationPort() = default;
    // KYNNextMatchInfo.getRelativeStatBonus: the side's share of the training bonus (0 to 16).
    virtual int relativeStatBonus(bool rival) = 0;
    // KYNNextMatchInfo.GetUnlockedStatBonus: the side's training level.
    virtual int unlockedStatBonus(bool rival) = 0;
    // KYNNextMatchInfo.rivalTacticId: the tactic the rival plays.
    virtual int rivalTacticId() = 0;
    // KYNMatchIARival.InitRound: the rival's first lane commands of a round.
    virtual void rivalInitRound(const std::shared_ptr<MatchRoundResult>& round) = 0;
    // KYNMatchIARival.CalculeCommands: the rival re-plans its lane commands.
    virtual void rivalCalculeCommands() = 0;
    // The club's lane commands in a match played headless, where no player gives them: planned
    // as the computer plans the rival's, at a round's set-up and at each of the rival's re-plans.
    // A stand-in plans none.
    virtual void planClubRound(const std::shared_ptr<MatchRoundResult>&) {}
    virtual void replanClubCommands() {}
    // KYNSponsorChallengesManager.CheckClearRoundResults: the per-round challenge check.
    virtual void checkClearRoundResults(MatchCEOResult& result) = 0;
};

}  // namespace match
