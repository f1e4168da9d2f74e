#pragma once

// A new game's first house, for a person to look at the screens that stand on a club: the
// task labels over its rooms and the calendar of its fixtures.

namespace engine {
class Runtime;
}

namespace vantaro {

// From the main scene: a new game's first house with the story skipped, the room widgets'
// story blocks unlocked and the day under way. False, with the reason logged, when the house
// does not come.
bool enterLabelsPreviewHouse(engine::Runtime& runtime);

// The house's day taken up again and handed back to the manager: what waits for it (the season's
// start) read and left. Whether the day came back.
bool settlePreviewHouse(engine::Runtime& runtime);

}  // namespace vantaro
