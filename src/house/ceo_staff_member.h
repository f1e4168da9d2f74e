#pragma once

// NOT BUILT: the staff member living in the house. Only what the tables already reach is here;
// the house simulation replaces this with the full staff member.

#include "data/ports/club_port.h"
#include "engine/core/object.h"
#include "house/staff_events.h"

namespace house {

class CEOStaffMember : public engine::Component, public DB::ClubStaff {
  public:
    // Hands an actor event to the staff member's behaviour machine (NOT BUILT).
    void ManageEvent(const core::BaseEventPtr& e) override;
};

}  // namespace house
