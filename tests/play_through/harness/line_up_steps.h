#pragma once

// What a player does with his line-up between matches: a gamer who plays a position better than
// the one starting there takes it.

#include "play_through/harness/play_driver.h"

namespace play_through {

// Once a day in the house's free time: when a gamer of the bench, or a starter out of his
// position, plays a position better than its starter, the line-up is opened from the HUD's
// Players, his box dragged onto the starter's, and the line-up closed. True when it pressed.
bool putTheBestInTheLineUp(PlayDriver& driver);

}  // namespace play_through
