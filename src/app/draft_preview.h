#pragma once

// The hero draft opened on a match of the first two league teams with five starters, its bans
// made, for a person to look at the pick phase.

namespace vantaro {

void fillHeroDraft();

}  // namespace vantaro
