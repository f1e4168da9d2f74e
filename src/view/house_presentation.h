#pragma once

#include <string>

namespace view {

// The presentation objects of a house scene: the day cycle that moves the sun with the clock,
// and the banner that shows the club's emblem. Nothing for a scene that is not a house.
void buildHousePresentation(const std::string& sceneName);

}  // namespace view
