#pragma once

// The club game mode as the season organisation sees it: the period, the pending step, the
// experience awards, the match money and the sponsor objective.

#include "data/ports/season_port.h"

namespace club {

class SeasonClub : public league::SeasonClubPort {
  public:
    league::CEOGamePeriod currentTimePeriod() override;
    void setPendingSpecialState(league::CEOPendingSpecialState state) override;
    void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) override;
    void addTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& row) override;
    void hypePayPartido() override;
    void sponsorPayWinPartido() override;
    void resetLastGameVictoryBonus() override;
    bool isSponsorObjectiveRelationshipMet() override;
};

}  // namespace club
