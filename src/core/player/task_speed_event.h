#pragma once

#include "base/events/base_event.h"
#include "core/player/walking_state.h"

namespace core {

// The player picked a task speed; no player state reacts to it.
class ChangeTaskSpeedEvent : public BaseEvent {
  public:
    explicit ChangeTaskSpeedEvent(BaseLogedState::TaskSpeed speedType) : speedType(speedType) {}
    BaseLogedState::TaskSpeed speedType;
};

}  // namespace core
