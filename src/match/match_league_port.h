#pragma once

// What the table rules ask of the match engine: the club's next rival and its prepared
// initiative.

#include "data/ports/league_port.h"

namespace match {

class MatchLeaguePort : public DB::LeaguePort {
  public:
    std::shared_ptr<DB::Ckyn_team_data> GetRivalTeamData() override;
    int getCeoRivalIniciative() override;
};

}  // namespace match
