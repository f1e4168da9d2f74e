#pragma once

// Actor events for a staff member's behaviour machine.

#include "core/state/base_event.h"

namespace house {

// The staff member stops the team task he is doing.
class TMStopTeamTaskEvent : public core::BaseEvent {};

// The staff member leaves the house for `duration` days.
class TMLeaveHomeEvent : public core::BaseEvent {
  public:
    explicit TMLeaveHomeEvent(float duration) : duration(duration) {}
    float duration;
};

}  // namespace house
