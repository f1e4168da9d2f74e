#pragma once

// The rival team screen on a fixture team, for a person to look at it.

namespace vantaro {

// Opens the rival team screen on the data's first league team with gamers (a fixture team of
// five gamers in the Silver division when there is none).
void openRivalTeamPreview();

}  // namespace vantaro
