#pragma once

// NOT BUILT: the staff member living in the house. Only what the tables and the club team reach
// is here; the house simulation replaces this with the full staff member.

#include "data/club/staff_state.h"
#include "data/ports/club_port.h"
#include "engine/core/object.h"
#include "house/staff_events.h"

namespace house {

class CEOStaffMember : public engine::Component, public DB::ClubStaff {
  public:
    // Loads the staff row of that character and takes its type from it (an unknown name reads
    // as None); the behaviour machine is NOT BUILT.
    void Init(int idStaffBio);
    // Applies the character's looks (NOT BUILT).
    void Customize();
    // Hands an actor event to the staff member's behaviour machine (NOT BUILT).
    void ManageEvent(const core::BaseEventPtr& e) override;

    int idNPC = 0;
    DB::CCeo_Staff_StatePtr staffData;
    bool isTemporalStaff = false;
};

}  // namespace house
