#pragma once

// The turn pipeline's link to the match's own preparation parts: the next-match row's training
// bonuses and rival tactic, the computer rival's lane commands and the sponsor challenge.

#include "match/match_ports.h"

namespace match {

class MatchPreparation : public MatchPreparationPort {
  public:
    int relativeStatBonus(bool rival) override;
    int unlockedStatBonus(bool rival) override;
    int rivalTacticId() override;
    void rivalInitRound(const std::shared_ptr<MatchRoundResult>& round) override;
    void rivalCalculeCommands() override;
    void planClubRound(const std::shared_ptr<MatchRoundResult>& round) override;
    void replanClubCommands() override;
    void checkClearRoundResults(MatchCEOResult& result) override;
};

}  // namespace match
