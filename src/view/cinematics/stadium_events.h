#pragma once

// The stadium's events: the player's walk to his computer at a match start, and the ends of a
// stadium cinematic.

#include <string>

#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "engine/core/object.h"

namespace view {

// Sends the player to his seat's start point to play.
class InitializeStateMatchStartEvent : public core::BaseEvent {
  public:
    explicit InitializeStateMatchStartEvent(engine::Transform* startPoint)
        : startPoint(startPoint) {}
    engine::Transform* startPoint = nullptr;
};

}  // namespace view
