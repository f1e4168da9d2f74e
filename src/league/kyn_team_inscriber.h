#pragma once

// Which teams enter a competition, and the season-end moves between the six divisions.

#include <vector>

#include "data/hub/table_fwd.h"
#include "data/league/kyn_league_type.h"

namespace league {

class KYNTeamInscriber {
  public:
    using TeamList = std::vector<DB::Ckyn_team_dataPtr>;

    // Teams promoted out of a division, and relegated out of it, per season.
    static constexpr int TEAMS_CHANGE_DIVISION = 3;
    // Teams in a division league; relegation takes places 10 to 12.
    static constexpr int TEAMS_IN_LEAGUE = 12;

    // The teams to enter: for a division all teams now in it; an empty list for any other type.
    static TeamList getTeamsForLeague(int edition, DB::KYNLeagueType type,
                                      DB::KYNConferences conference, int groupNum);
    static TeamList getTeamsForLeagueDivision(int edition, DB::KYNConferences conference,
                                              DB::KYNLeagueType league);
    // Every team whose current division names the type, in table order.
    static TeamList getInitTeamsForLeague(DB::KYNLeagueType type);

    // Promotion and relegation of the current season for Bronze up to Challenger. The moves
    // of all divisions are worked out first and applied only when they leave every division
    // with TEAMS_IN_LEAGUE teams; otherwise an error is logged and nothing moves.
    static void changeTeamsDivision();
    // Promotion and relegation of one division alone, applied at once.
    static void changeLeagueDivisions(DB::KYNLeagueType type);
};

}  // namespace league
