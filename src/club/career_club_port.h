#pragma once

// The club game mode as gamer careers see it: a released gamer leaves the house, and the
// current sponsor challenge counts its events.

#include "league/careers/career_ports.h"

namespace club {

class CareerClub : public league::CareerClubPort {
  public:
    void leaveHouse(const DB::CGamer_Data_Ceo& gamer) override;
    void deletePhotosForGamer(int gamerId, bool withShirt) override;
    void onChallengeEvent(DB::SponsorChallengeType type) override;
};

}  // namespace club
