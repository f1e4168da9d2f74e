#pragma once

// The few league-table lookups the gamer and hero rules need, read straight from the league
// tables through the hub.

#include <memory>
#include <vector>

namespace DB {

class CGamer_Data_Ceo;
class Ckyn_team_data;
class Ckyn_team_member;

namespace league_lookup {

// The gamer's contract (the first in table order), or none.
std::shared_ptr<Ckyn_team_member> contractOf(int gamerId);
// The gamer records of the team's contracts, in contract order; with `titularsOnly` only those
// whose current position is 5 or less.
std::vector<std::shared_ptr<CGamer_Data_Ceo>> teamGamers(const Ckyn_team_data& team,
                                                         bool titularsOnly);
// The division number of the team: LeagueChallenger 1 down to LeagueSilver 5, any other 6.
int divisionOf(const Ckyn_team_data& team);

}  // namespace league_lookup
}  // namespace DB
