#pragma once

// What gamer careers and the club's match result ask of the club game mode, the sponsor
// challenges, the portraits and the market.

#include <memory>

#include "base/ports/port_slot.h"
#include "data/catalogs/sponsor_challenge_type.h"

namespace DB {
class CGamer_Data_Ceo;
}

namespace league {

class CareerClubPort {
  public:
    virtual ~CareerClubPort() = default;
    // The house part of a release: the gamer's character leaves the house and, when he lived
    // there, the club's first substitute takes over his line-up position.
    virtual void leaveHouse(const DB::CGamer_Data_Ceo& gamer) = 0;
    // Deletes the gamer's cached portrait files of that kind.
    virtual void deletePhotosForGamer(int gamerId, bool withShirt) = 0;
    // Counts one event of the current sponsor challenge.
    virtual void onChallengeEvent(DB::SponsorChallengeType type) = 0;
};

// A free agent's signing for the club, closed by the market.
class CareerSigningPort {
  public:
    virtual ~CareerSigningPort() = default;
    // Signs the gamer for the club at that pay for `years` seasons as contract role STARTER,
    // without a transfer entry: contract, line-up slot, signing mails and news. False when no
    // market runs, and nothing is changed.
    virtual bool signForClub(const DB::CGamer_Data_Ceo& gamer, float salary, float clausule,
                             int years) = 0;
};

}  // namespace league
