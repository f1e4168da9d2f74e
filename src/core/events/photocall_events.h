#pragma once

// Bus events of the portrait rendering.

#include "base/events/game_event.h"

namespace core {

// Every portrait that had to be rendered is done.
class PhotocallFinishedEvent : public GameEvent {};

// One more portrait of the running bulk stage is done: `counter` of `max`, from 1.
class PhotocallGamerFinishedEvent : public GameEvent {
  public:
    PhotocallGamerFinishedEvent(int counter, int max) : counter(counter), max(max) {}
    int counter;
    int max;
};

}  // namespace core
