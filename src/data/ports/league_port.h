#pragma once

// What the table rules need of the match engine's next-match component.

#include <memory>
#include "base/ports/port_slot.h"

namespace DB {

class Ckyn_team_data;

class LeaguePort {
  public:
    virtual ~LeaguePort() = default;
    // The league team of the club's next rival, or none when there is no next match.
    virtual std::shared_ptr<Ckyn_team_data> GetRivalTeamData() = 0;
    // KYNNextMatchInfo.getCeoRivalIniciative: the next rival's prepared initiative (0 without).
    virtual int getCeoRivalIniciative() = 0;
};

}  // namespace DB
