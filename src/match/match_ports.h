#pragma once

// What the match engine asks of parts that are not built yet: the club game mode (team,
// initiative chance, story mission) and the match engine's own preparation parts (next-match
// training bonuses and rival tactic, the computer rival's lane commands, the sponsor
// challenges). Each port has a NotBuilt implementation, installed by default, that logs
// "NOT BUILT: <operation>" and answers the neutral value.

#include <memory>

#include "data/league/teams.h"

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
    virtual void rivalInitRound(MatchRoundResult& round) = 0;
    // KYNMatchIARival.CalculeCommands: the rival re-plans its lane commands.
    virtual void rivalCalculeCommands() = 0;
    // KYNSponsorChallengesManager.CheckClearRoundResults: the per-round challenge check.
    virtual void checkClearRoundResults(MatchCEOResult& result) = 0;
};

namespace match_ports {

MatchClubPort& club();
MatchPreparationPort& preparation();
// Installs a port (none: the NotBuilt one again).
void installClub(std::shared_ptr<MatchClubPort> port);
void installPreparation(std::shared_ptr<MatchPreparationPort> port);

}  // namespace match_ports
