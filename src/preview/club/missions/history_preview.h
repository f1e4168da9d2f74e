#pragma once

// The missions screen filled with two of the catalog's missions, for a person to look at it.

namespace vantaro {

// Shows the missions screen as in the first house, its first two boxes filled: a blocking
// mission just started and an ordinary one under way.
void openHistoryPreview();

}  // namespace vantaro
