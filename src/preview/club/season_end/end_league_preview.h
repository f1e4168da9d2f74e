#pragma once

// The end of league on a fixture club second in its Silver division, for a person to look at it.

namespace vantaro {

// A Silver division of twelve fixture teams with the season played, the club second with enough
// followers to move up, and the division's prizes; the club becomes the player's.
void fillEndLeaguePreview();

}  // namespace vantaro
