#pragma once

// What the match day and the money-trouble states need of the house camera, which is not built
// yet. The NotBuilt implementation logs "NOT BUILT: <operation>" and
// returns the neutral value.

#include <memory>

#include "base/ports/port_slot.h"

namespace engine {
class GameObject;
}

namespace club {

class MatchDayPort {
  public:
    virtual ~MatchDayPort() = default;
    // The manager camera glides to the camera anchor below the object, or to the object itself.
    virtual void moveCameraTo(engine::GameObject& anchor) = 0;
};

class NotBuiltMatchDayPort : public MatchDayPort {
  public:
    void moveCameraTo(engine::GameObject& anchor) override;
};

}  // namespace club

template <>
struct base::NotBuiltOf<club::MatchDayPort> {
    using type = club::NotBuiltMatchDayPort;
};

namespace club {

inline MatchDayPort& matchDayPort() {
    return base::port<MatchDayPort>();
}

}  // namespace club
