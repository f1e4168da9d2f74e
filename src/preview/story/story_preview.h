#pragma once

// The story mode's screens, loaded from their builders and filled with fixture values, for a
// person to look at them.

#include <string>
#include <vector>

namespace vantaro {

// The names of the story screen types.
std::vector<std::string> storyPreviewScreens();
bool isStoryPreviewScreen(const std::string& name);
// Seven fixture news items of the league, the newest first: two about a gamer, one about a club
// whose typed name holds markup.
void addFixtureNews();
// Shows that story screen over the running mode, filled; false when it did not open.
bool openStoryPreview(const std::string& name);

}  // namespace vantaro
