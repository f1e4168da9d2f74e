#pragma once

// The hero draft (or the picks screen) opened on a friendly between the two preview teams, the
// draft's bans made, for a person to look at the pick phase.

namespace vantaro {

void fillHeroDraft();

}  // namespace vantaro
