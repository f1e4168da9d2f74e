#pragma once

// The competition venue on a fixture club's Gold league, for a person to look at it.

namespace vantaro {

// The club and a rival in a Gold league with one match played and the next one due, and the
// venue opened on its overview.
void openCompetitionPreview();

}  // namespace vantaro
