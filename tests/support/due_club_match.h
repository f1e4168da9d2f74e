#pragma once

// The club's match in the day hub: the clock stops when it is due and waits for the player, who
// in these tests resolves it at once.

#include <string>

#include "club/flow/ceo_state_idle.h"
#include "core/time/schedule_manager.h"
#include "league/kyn_tournament_generator.h"

// The manager in the day hub with the clock held for the club's due match.
inline bool clubMatchDue(const std::string& managerState, const core::ScheduleManager* clock) {
    return managerState == club::CEOState_Idle::Name && clock && !clock->IsCOuntingTime() &&
           club::CEOState_Idle::checkTeamMatchReady();
}

inline void resolveClubMatch() {
    league::KYNTournamentGenerator::Instance().resolveMyMatch(false);
}
