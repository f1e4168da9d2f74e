#pragma once

// NOT BUILT: the player controller of the player's pawn. Only what the tables reach so far is
// here: the player's name and the hand-over of actor events to the controller's flow machine.

#include <string>

#include "core/state/base_event.h"
#include "engine/core/object.h"

namespace core {

class PlayerControllerBase : public engine::Component {
  public:
    // The derived controller's handling of actor events.
    virtual void ManageEvent(const BaseEventPtr& eEvent) = 0;

    // The player's (the manager's) name: the data manager's player name.
    std::string GetPlayerName() const;
};

}  // namespace core
