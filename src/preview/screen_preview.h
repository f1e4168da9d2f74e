#pragma once

// --open-screen: one screen shown alone over the main scene, for a person to look at.

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace vantaro {

// The screen types that have a layout, in the screen-type table's order.
std::vector<std::string> openableScreens();

// Whether the name is one of them.
bool isOpenableScreen(const std::string& name);

// Loads the main scene, closes what it opened (the main menu), gives the screen a fixture club
// when no game is loaded and opens it; the screens that read the club through the club mode
// over a new game's founded club in its customisation scene, and the task labels (CEO_3DTASKS)
// over a new club's first house. False, with the reason logged, when it does not open.
bool openScreenAlone(engine::Runtime& runtime, const std::string& name);

// The gamer the screens that show one are opened with: the data's first who plays a position
// (the first gamer is the CEO), else (the main scene loads no game) a fixture gamer.
int gamerToShow();

}  // namespace vantaro
