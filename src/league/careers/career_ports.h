#pragma once

// What gamer careers and the club's match result ask of the club game mode, the sponsor
// challenges and the portraits, none of which is built yet. The NotBuilt implementation,
// installed by default, logs "NOT BUILT: <operation>" and does nothing.

#include <memory>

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
    // The club part of a signing: a line-up slot, the signing mails and the signing news.
    virtual void joinClub(const DB::CGamer_Data_Ceo& gamer) = 0;
    // Deletes the gamer's cached portrait files of that kind.
    virtual void deletePhotosForGamer(int gamerId, bool withShirt) = 0;
    // Counts one event of the current sponsor challenge.
    virtual void onChallengeEvent(DB::SponsorChallengeType type) = 0;
};

namespace ports {

CareerClubPort& careers();
// Installs a port (none: the NotBuilt one again).
void installCareers(std::shared_ptr<CareerClubPort> port);

}  // namespace ports
}  // namespace league
