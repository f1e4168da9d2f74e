#pragma once

// Display answers about competitions: league and conference names, country and conference
// icons, and the prize table that a league type shows.

#include <map>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"
#include "data/league/league_ports.h"

namespace league {

class KYNTournamentInfo {
  public:
    // The localised "_ui_common_league_" + the type's name in lower case.
    static std::string getLeagueName(DB::KYNLeagueType type);
    // The localised "_ui_common_conference_" + the conference's name in lower case.
    static std::string getConferenceName(DB::KYNConferences conference);
    // The flag at "Countries/" + the country's name; none for an unknown country.
    static DB::LeagueSpritePtr getCountryIcon(int countryId);
    // The conference icons, made on first use and kept; Global shows the america icon.
    static const std::map<DB::KYNConferences, DB::LeagueSpritePtr>& ConferenceIcons();
    // The reward rows of the type whose prizes this type shows, in place order.
    static std::vector<DB::CKYN_League_RewardsPtr> getRewardsForLeagueType(DB::KYNLeagueType type);
    // The type whose prizes a type shows (a stage shows its format's final).
    static DB::KYNLeagueType rewardsTypeOf(DB::KYNLeagueType type);
};

}  // namespace league
