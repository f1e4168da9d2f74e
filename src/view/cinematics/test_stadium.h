#pragma once

// Our own small tournament stadium: two rows of four computers facing each other across the
// floor, and the entry where arriving gamers appear.

namespace view {

class TorneoActions;

// Builds the stadium in the active scene; its module is returned.
TorneoActions* buildTestStadium();

}  // namespace view
