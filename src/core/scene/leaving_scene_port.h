#pragma once

// What a change of scene stops outside the core: the portrait rig's work.

#include "base/ports/port_slot.h"

namespace core {

class LeavingScenePort {
  public:
    virtual ~LeavingScenePort() = default;
    // A change to a scene other than the main menu begins.
    virtual void OnLeavingScene() = 0;
};

}  // namespace core
