#pragma once

// What the match day and the money-trouble states need of the house camera.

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

// The running game mode's camera manager; nothing without one.
class CameraManagerMatchDayPort : public MatchDayPort {
  public:
    void moveCameraTo(engine::GameObject& anchor) override;
};

inline MatchDayPort& matchDayPort() {
    return base::port<MatchDayPort>();
}

}  // namespace club
