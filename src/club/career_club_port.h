#pragma once

// The club game mode as gamer careers see it: a released gamer leaves the house, the current
// sponsor challenge counts its events, and the market closes a free agent's signing.

#include "league/careers/career_ports.h"

namespace club {

class CareerClub : public league::CareerClubPort {
  public:
    void leaveHouse(const DB::CGamer_Data_Ceo& gamer) override;
    void deletePhotosForGamer(int gamerId, bool withShirt) override;
    void onChallengeEvent(DB::SponsorChallengeType type) override;
};

class CareerSigning : public league::CareerSigningPort {
  public:
    bool signForClub(const DB::CGamer_Data_Ceo& gamer, float salary, float clausule,
                     int years) override;
};

}  // namespace club
