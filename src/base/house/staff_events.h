#pragma once

// Actor events for the behaviour machines of house members and staff.

#include <utility>

#include "base/events/base_event.h"

namespace house {

// Base of most orders to a house member or staff member.
class TMBaseEvent : public core::BaseEvent {};

// The staff member stops the team task he is doing.
class TMStopTeamTaskEvent : public TMBaseEvent {};

// The staff member leaves the house for `duration` days.
class TMLeaveHomeEvent : public TMBaseEvent {
  public:
    explicit TMLeaveHomeEvent(float duration) : duration(duration) {}
    float duration;
};

// Go idle.
class TMIdleEvent : public TMBaseEvent {};

// A staff member starts working.
class TMStaffWorkingIdleEvent : public TMBaseEvent {};

// Queue the idle state, with the event to handle once there (may be none).
class TMIdleQueueStateEvent : public TMBaseEvent {
  public:
    explicit TMIdleQueueStateEvent(core::BaseEventPtr pendingEvent = nullptr)
        : pendingEvent(std::move(pendingEvent)) {}
    core::BaseEventPtr pendingEvent;
};

}  // namespace house
