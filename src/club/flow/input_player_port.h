#pragma once

// The club player's state as the input sees it.

#include "input/input_ports.h"

namespace club {

class ClubInputPlayer : public input::InputPlayerPort {
  public:
    // False without a running club scene.
    bool PlayerWaitingOutside() override;
};

}  // namespace club
