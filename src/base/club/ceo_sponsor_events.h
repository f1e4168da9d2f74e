#pragma once

// The bus event of a sponsor event that starts now.

#include <memory>

#include "base/events/game_event.h"

namespace DB {
class CCeo_Sponsor_Event;
class CCeo_Sponsor_State;
}  // namespace DB

namespace club {

// A due sponsor event of an active sponsor begins.
class CEOSponsorEventStartEvent : public core::GameEvent {
  public:
    CEOSponsorEventStartEvent(std::shared_ptr<DB::CCeo_Sponsor_Event> sponsorEvent,
                              std::shared_ptr<DB::CCeo_Sponsor_State> sponsorState)
        : sponsorEvent(std::move(sponsorEvent)), sponsorState(std::move(sponsorState)) {}
    std::shared_ptr<DB::CCeo_Sponsor_Event> sponsorEvent;
    std::shared_ptr<DB::CCeo_Sponsor_State> sponsorState;
};

}  // namespace club
