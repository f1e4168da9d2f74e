#pragma once

#include "base/events/game_event.h"

namespace core {

// The story player's third-person view starts (true) or ends (false).
class ThirdPersonCameraEvent : public GameEvent {
  public:
    explicit ThirdPersonCameraEvent(bool activate) : activate(activate) {}
    bool activate;
};

}  // namespace core
