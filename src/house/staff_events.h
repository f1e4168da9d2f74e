#pragma once

// Actor events for a staff member's behaviour machine.

#include "core/state/base_event.h"

// The staff member stops the team task he is doing.
class TMStopTeamTaskEvent : public BaseEvent {};

// The staff member leaves the house for `duration` days.
class TMLeaveHomeEvent : public BaseEvent {
  public:
    explicit TMLeaveHomeEvent(float duration) : duration(duration) {}
    float duration;
};
