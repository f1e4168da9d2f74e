#pragma once

#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// An existing club taken over with the pad in hand: every press from the first start to the
// club's house is the D-pad and A (the name is typed on the keyboard); in the house the day is
// paused, let run and sped up with them, and the camera moves with the sticks and triggers.
const std::vector<Step>& padSteps();

}  // namespace play_through
