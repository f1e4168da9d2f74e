#pragma once

// What the table rules ask of the match engine: the club's next rival and its prepared
// initiative. The experience of a
// gamer's match result is the club's match result's, which is not built yet.

#include "data/ports/league_port.h"

class MatchLeaguePort : public DB::NotBuiltLeaguePort {
  public:
    std::shared_ptr<DB::Ckyn_team_data> GetRivalTeamData() override;
    int getCeoRivalIniciative() override;
};
