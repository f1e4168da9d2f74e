#pragma once

// Offering one of the club's gamers to another league team: the candidate buyers and their
// chances, the season and week limits, the roll and the answer to a named price.

#include <map>
#include <memory>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/league/teams.h"

namespace club {

class GamerSellOffers {
  public:
    struct Candidate {
        std::shared_ptr<DB::Ckyn_team_data> team;
        // The chance kept for the team, 0 to 100.
        float chance = 0;
    };
    enum class Outcome {
        // The team already bought a gamer of the club this season.
        LimitedOnePlayer,
        // The team turned this gamer down less than a week ago.
        NextWeek,
        Failed,
        // The team names `price`, waiting for the player's answer.
        Accepted,
    };
    struct Offer {
        Outcome outcome = Outcome::Failed;
        float price = 0;
    };

    // The teams whose relation with the club is above 50, in relation order. A team's chance
    // is recorded the first time it is listed and kept for the life of this object.
    std::vector<Candidate> candidates(const DB::CGamer_Data_CeoPtr& gamer);
    // The recorded chance of the team; 0 for a team never listed.
    float chanceOf(int teamId) const;

    // Sends the offer at game time `now`: the limits first, then a roll of 0 to 100 against
    // the recorded chance. A failed roll starts the week's wait.
    Offer send(const DB::CGamer_Data_CeoPtr& gamer, const DB::Ckyn_team_data& team, float now);
    // The player takes the price: the gamer goes to the team, which counts one more purchase.
    static void acceptSale(const DB::CGamer_Data_CeoPtr& gamer, int teamId, float price);
    // The player keeps the gamer after all: he turns angry and the team waits a week.
    static void declineSale(const DB::CGamer_Data_CeoPtr& gamer, int teamId, float now);

    // The price the team pays: its percentage of the gamer's release clause.
    static float price(const DB::Ckyn_team_data& team, const DB::CGamer_Data_CeoPtr& gamer);

  private:
    std::map<int, float> chances_;
};

}  // namespace club
