#pragma once

// What the spawner needs of the house view's clickable manager, which is not built yet. The
// NotBuilt implementation logs "NOT BUILT: <Class.Operation>".

#include <memory>

#include "base/ports/port_slot.h"

namespace house {

class ClickableNPCPort {
  public:
    virtual ~ClickableNPCPort() = default;
    // The clickable manager reloads the clickable character.
    virtual void TryLoadingClickableNPC() = 0;
};

class NotBuiltClickableNPCPort : public ClickableNPCPort {
  public:
    void TryLoadingClickableNPC() override;
};

}  // namespace house

template <>
struct base::NotBuiltOf<house::ClickableNPCPort> {
    using type = house::NotBuiltClickableNPCPort;
};

namespace house {

inline ClickableNPCPort& clickableNPCs() {
    return base::port<ClickableNPCPort>();
}

}  // namespace house
