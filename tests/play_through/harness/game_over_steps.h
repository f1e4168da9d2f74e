#pragma once

#include <vector>

#include "play_through/harness/play_steps.h"

namespace play_through {

// A taken-over club run out of money as a player runs it out: the house's structures improved
// as far as the money goes, free agents signed at salaries whose weekly share takes more than
// the club holds and earns, the days lived through the board's rescue (spent on another such
// signing) and its warnings until the game is lost, then an offer of another club taken from the
// game over, into that club's house with its own team.
const std::vector<Step>& gameOverSteps();

}  // namespace play_through
