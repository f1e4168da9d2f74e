#pragma once

// A member away at a sponsor event: hidden at the scene's exit for the whole event and shown
// again when he leaves the state.

#include <memory>
#include <string>

#include "club/house/member_events.h"
#include "club/house/tm_state_base.h"
#include "data/hub/table_fwd.h"

namespace house {

class TMState_TeamEvent : public TMState_Base {
  public:
    static constexpr const char* Name = "TeamEvent";

    TMState_TeamEvent() { Reset(); }

    std::string GetName() const override { return Name; }
    // The routing injects only the sponsor event order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    // A restored game: locked, and visible until something hides him.
    void OnEnterDirect() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;

    std::shared_ptr<TMTeamSponsorEventEvent> sponsorEventEvent;
    DB::CCeo_List_Sponsors_EventsPtr eventDefinition;
};

}  // namespace house
