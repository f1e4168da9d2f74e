#pragma once

// The household's gate in front of every scene change but the one to the main menu.

#include <functional>

#include "base/ports/port_slot.h"

namespace core {

class SceneGatePort {
  public:
    virtual ~SceneGatePort() = default;
    // Runs `load` once the household lets the player go (at once while nothing is pending).
    virtual void CheckAndPlayAction(std::function<void()> load) = 0;
};

}  // namespace core
