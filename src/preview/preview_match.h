#pragma once

// The two teams the match screens are previewed with.

#include <vector>

namespace vantaro {

// The first two league teams with five starters; else (no game loaded) the first two teams of
// the data, each given the fixture starters it lacks at positions 1 to 5 (and fixture teams where
// the data has fewer than two). Always two ids.
std::vector<int> matchTeamsToShow();

// Makes the simulator's match a friendly between those two teams.
void setPreviewFriendly();

}  // namespace vantaro
