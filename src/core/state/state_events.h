#pragma once

#include <string>
#include <utility>

#include "base/events/event_manager.h"
#include "base/events/game_event.h"

namespace core {

// A state's lock flag was written.
class StateLockedEvent : public GameEvent {
  public:
    explicit StateLockedEvent(bool locked) : locked(locked) {}
    bool locked;
};

// The player's machine changed state; `hasArrived` is the old state's answer after its exit.
class PlayerChangeStateEvent : public GameEvent {
  public:
    PlayerChangeStateEvent(std::string oldState, std::string newState, bool hasArrived)
        : oldState(std::move(oldState)), newState(std::move(newState)), hasArrived(hasArrived) {}
    std::string oldState;
    std::string newState;
    bool hasArrived;
};

// A team or staff member's machine changed state.
class TMChangeStateEvent : public GameEvent {
  public:
    TMChangeStateEvent(int idPlayer, std::string oldState, std::string newState, bool hasArrived)
        : idPlayer(idPlayer),
          oldState(std::move(oldState)),
          newState(std::move(newState)),
          hasArrived(hasArrived) {}
    int idPlayer;
    std::string oldState;
    std::string newState;
    bool hasArrived;
};

}  // namespace core
