#pragma once

// What the season organisation asks of the club game mode: its period and pending special state,
// the manager's and the members' experience, the match money and the sponsor objective.

#include <memory>

#include "base/ports/port_slot.h"
#include "base/util/enum_util.h"

namespace DB {
class CCeo_List_Ceo_Experience;
class CCeo_List_Gamer_State_History;
}  // namespace DB

namespace league {

// The club game's period, kept in the saved "ceo_time_period".
VANTARO_ENUM(CEOGamePeriod, int, NONE = 0, Period_League = 1, Period_Tournament = 2,
             Period_preseason = 3);

// The special step the club flow takes next, kept in the saved "ceo_pending_special_state".
VANTARO_ENUM(CEOPendingSpecialState, int, None = 0, LeagueStart = 1, LeagueEnd = 2,
             TournamentsEnd = 3);

class SeasonClubPort {
  public:
    virtual ~SeasonClubPort() = default;
    // The club game's current period; NONE outside a club game.
    virtual CEOGamePeriod currentTimePeriod() = 0;
    virtual void setPendingSpecialState(CEOPendingSpecialState state) = 0;
    // The manager's experience award of that row (none: nothing).
    virtual void addCEOExperience(const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& row) = 0;
    // The mood history award of that row to every club member (none: nothing).
    virtual void addTeamMembersExperience(
        const std::shared_ptr<DB::CCeo_List_Gamer_State_History>& row) = 0;
    // The hype money of a club match, when the club game mode exists.
    virtual void hypePayPartido() = 0;
    // The sponsors' match-win bonus, when the club game mode exists.
    virtual void sponsorPayWinPartido() = 0;
    // The finances' last match-win bonus back to 0 after a lost match.
    virtual void resetLastGameVictoryBonus() = 0;
    // Whether the club's place meets the main sponsor's objective.
    virtual bool isSponsorObjectiveRelationshipMet() = 0;
};

}  // namespace league
