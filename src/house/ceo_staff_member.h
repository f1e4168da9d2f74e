#pragma once

// NOT BUILT: the staff member living in the house. Only what the tables already reach is here;
// the house simulation replaces this with the full staff member.

#include "club/ceo_types.h"
#include "core/state/base_event.h"
#include "engine/core/object.h"

class CEOStaffMember : public engine::Component {
  public:
    CEOStaffType staffType = CEOStaffType::None;

    // Hands an actor event to the staff member's behaviour machine (NOT BUILT).
    void ManageEvent(const BaseEventPtr& e);
};

// The staff member stops the team task he is doing.
class TMStopTeamTaskEvent : public BaseEvent {};

// The staff member leaves the house for `duration` days.
class TMLeaveHomeEvent : public BaseEvent {
  public:
    explicit TMLeaveHomeEvent(float duration) : duration(duration) {}
    float duration;
};
