#pragma once

// The HUD's team boxes, next-match box and play-match prompt filled for a fixture club, for a
// person to look at them.

namespace engine {
class Runtime;
}

namespace vantaro {

// Fills the open HUD's team and competition boxes and its next-match box with a fixture club
// and rival, and opens the play-match prompt on their match.
void fillHudMatch(engine::Runtime& runtime);

}  // namespace vantaro
