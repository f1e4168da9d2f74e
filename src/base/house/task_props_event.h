#pragma once

// The order a club member's body sends it from its task animation.

#include "base/house/staff_events.h"

namespace house {

// The animation asks to create (true) or remove (false) the task object in the hand.
class TMTaskPropsEvent : public TMBaseEvent {
  public:
    explicit TMTaskPropsEvent(bool isInstantiateEvent) : isInstantiateEvent(isInstantiateEvent) {}
    bool isInstantiateEvent;
};

}  // namespace house
