/*
 * Joins the turn pipeline to three shared instances: next-match info for bonuses and the rival's
 * tactic, the lane planner for commands, and the sponsor challenges manager. No state is kept
 * here. One planner instance plans for both the rival and the club, so its state is shared between
 * the two sides.
 */
#include "match/match_preparation.h"

#include "match/kyn_match_ia_rival.h"
#include "match/kyn_next_match_info.h"
#include "match/kyn_sponsor_challenges_manager.h"

namespace match {

int MatchPreparation::relativeStatBonus(bool rival) {
    return KYNNextMatchInfo::Instance()->getRelativeStatBonus(rival);
}

int MatchPreparation::unlockedStatBonus(bool rival) {
    return KYNNextMatchInfo::Instance()->GetUnlockedStatBonus(rival);
}

int MatchPreparation::rivalTacticId() {
    return KYNNextMatchInfo::Instance()->rivalTacticId();
}

void MatchPreparation::rivalInitRound(const std::shared_ptr<MatchRoundResult>& round) {
    KYNMatchIARival::Instance()->InitRound(round);
}

void MatchPreparation::rivalCalculeCommands() {
    KYNMatchIARival::Instance()->CalculeCommands();
}

void MatchPreparation::planClubRound(const std::shared_ptr<MatchRoundResult>& round) {
    KYNMatchIARival::Instance()->planClubRound(round);
}

void MatchPreparation::replanClubCommands() {
    KYNMatchIARival::Instance()->planClubCommands();
}

// The result goes unused, since the manager's check takes no argument.
void MatchPreparation::checkClearRoundResults(MatchCEOResult&) {
    KYNSponsorChallengesManager::Instance()->CheckClearRoundResults();
}

}  // namespace match
