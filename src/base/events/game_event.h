#pragma once

namespace core {

// Base of every event that travels on the bus. An event's type, for the bus, is its exact class.
class GameEvent {
  public:
    virtual ~GameEvent() = default;
};

}  // namespace core
