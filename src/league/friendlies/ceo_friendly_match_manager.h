#pragma once

// Friendly matches against league teams the club is on good terms with: the days free for a
// friendly, the teams that can be asked for a day, and a proposal with the rival's answer.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"

namespace league {

class CEOFriendlyMatchManager : public engine::Component {
  public:
    // The kept service, else one in the scene, else a new "CEOFriendlyMatchManager" object.
    static CEOFriendlyMatchManager& Instance();

    // Tomorrow up to the day before the season's end, without the days of an older-format
    // match. Empty, with a warning, when the calendar has no season end.
    std::vector<int> getAvailableFriendlyDays();
    // The teams with a good or excellent relation that have no friendly in that day's week.
    std::vector<DB::Ckyn_team_dataPtr> getAvailableTeamsForDay(int day);
    // Saves the proposal for 22:00 of that day with the rival's answer: always yes above 75,
    // half the time above 50, else no (also without a relation row).
    DB::Ckyn_friendly_match_dataPtr sendFriendlyMatchRequest(const DB::Ckyn_team_data& team,
                                                             int day);

  private:
    static inline engine::Ref<CEOFriendlyMatchManager> instance_;
};

}  // namespace league
