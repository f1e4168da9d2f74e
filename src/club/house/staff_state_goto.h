#pragma once

// The staff member walks to a point and goes idle there.

#include <memory>
#include <string>

#include "club/house/member_events.h"
#include "club/house/staff_state_base.h"

namespace house {

class SMState_GoTo : public SMState_Base {
  public:
    static constexpr const char* Name = "GoTo";

    SMState_GoTo() { Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    // The walk to the order's point; never locked.
    void OnEnter() override;
    // Arrived: on to Idle.
    void OnArrive() override;

    std::shared_ptr<TMGoToEvent> gotoEvent;
};

}  // namespace house
