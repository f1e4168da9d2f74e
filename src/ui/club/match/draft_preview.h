#pragma once

// The hero draft (or the picks screen) opened on a match of the first two league teams with five
// starters, the draft's bans made, for a person to look at the pick phase.

namespace vantaro {

void fillHeroDraft();

}  // namespace vantaro
