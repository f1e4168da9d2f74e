#pragma once

#include <cstdint>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A new club's whole first season and on into the second: the club founded from the title as
// the first month does it (the creator, the wizard, the house's story and its first month),
// then the story lived on to its league's start, the league lived to its end (the money, the
// standings and the line-up checked after every match day, a match watched from its draft to its
// result every so many match days and the others auto-resolved), the end of the league, the sponsor
// results, the pre-season with a sponsor signed, and the second season's first match to its
// result.
const std::vector<Step>& newSeasonSteps(uint32_t seed);

// The league matches the last play of those steps watched.
int newSeasonMatchesWatched();

}  // namespace play_through
