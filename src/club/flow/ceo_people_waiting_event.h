#pragma once

// The actor event that brings the manager's flow to the people waiting at the door.

#include "base/events/base_event.h"
#include "core/data_manager/game_mode_data_manager.h"

namespace club {

class CEOPeopleWaitingOutsideEvent : public core::BaseEvent {
  public:
    explicit CEOPeopleWaitingOutsideEvent(core::CEOPeopleWaitingType type) : type(type) {}
    core::CEOPeopleWaitingType type;
};

}  // namespace club
