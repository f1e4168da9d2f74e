#pragma once

#include <string>

namespace play_through {

// Error lines of known faults whose mends have not landed yet: the play-through reports them
// and does not pass while they show, but goes on past them. An entry goes with its mend.
bool isUnmendedFaultLine(const std::string& line);

}  // namespace play_through
