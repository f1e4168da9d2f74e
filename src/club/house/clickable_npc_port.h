#pragma once

// What the spawner needs of the house view's clickable manager.

#include <memory>

#include "base/ports/port_slot.h"

namespace house {

class ClickableNPCPort {
  public:
    virtual ~ClickableNPCPort() = default;
    // The clickable manager reloads the clickable character.
    virtual void TryLoadingClickableNPC() {}
};

inline ClickableNPCPort& clickableNPCs() {
    return base::port<ClickableNPCPort>();
}

}  // namespace house
