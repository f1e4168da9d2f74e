#pragma once

#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A career at the head of an existing club, from the first start (no save, no preferences):
// the favourite team, New game and Take over, the character creator and the name, the choice
// of a club, the manager's presentation, the club's sponsor, the team's presentation, and the
// club's house with its own gamers, staff and sponsor through its first days.
const std::vector<Step>& takeoverSteps();

// The name the player types for the manager.
inline constexpr const char* kTakeoverManagerName = "Noa";

}  // namespace play_through
