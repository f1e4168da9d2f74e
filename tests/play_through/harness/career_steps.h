#pragma once

#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A new career from the first start (no save, no preferences) through its first month: the
// favourite team, New game, the character creator, the name, the presentation, the new-club
// wizard, the house and the story's missions, the first match, a save from the pause menu,
// Exit to the title and Continue, up to the first morning after the first month.
const std::vector<Step>& careerSteps();

// The name the player types for the manager and for the club.
inline constexpr const char* kManagerName = "Alma";
inline constexpr const char* kManagerSurname = "Rivas";
inline constexpr const char* kClubName = "Harbour Wolves";

}  // namespace play_through
