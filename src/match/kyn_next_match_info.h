#pragma once

// NOT BUILT: the next-match information of the match engine. Only what the hero rules reach is
// here; each operation logs an error beginning "NOT BUILT:" and gives the neutral value.

#include <memory>

namespace DB {
class Ckyn_team_data;
}

class KYNNextMatchInfo {
  public:
    // The single instance, made on first use.
    static KYNNextMatchInfo& Instance();

    // The league team of the club's next rival, or none when there is no next match.
    std::shared_ptr<DB::Ckyn_team_data> GetRivalTeamData();
};
