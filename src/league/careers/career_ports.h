#pragma once

// What gamer careers and the club's match result ask of the club game mode, the sponsor
// challenges and the portraits. The club's part of a signing is not built yet: its NotBuilt
// stand-in answers.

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

// The club's part of a signing.
class CareerSigningPort {
  public:
    virtual ~CareerSigningPort() = default;
    // A line-up slot, the signing mails and the signing news.
    virtual void joinClub(const DB::CGamer_Data_Ceo& gamer) = 0;
};

class NotBuiltCareerSigningPort : public CareerSigningPort {
  public:
    void joinClub(const DB::CGamer_Data_Ceo& gamer) override;
};

}  // namespace league

template <>
struct base::NotBuiltOf<league::CareerSigningPort> {
    using type = league::NotBuiltCareerSigningPort;
};
