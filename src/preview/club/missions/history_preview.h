#pragma once

// The missions screen filled with three of the catalog's missions, for a person to look at it.

namespace vantaro {

// Shows the missions screen as in the first house, its boxes filled: a gamer's profile and the
// strategy still to open, and the cash mission under way with the club's cash at 2,000. Over a
// house it stands over the house's view; elsewhere the scene is taken for a house.
void openHistoryPreview();

}  // namespace vantaro
