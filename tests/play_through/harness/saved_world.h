#pragma once

// The world as the player's last save wrote it, to check that loading it brings back the same;
// and a first start again, for a test that plays more than one career.

#include <string>

#include "play_through/harness/play_steps.h"

namespace play_through {

// Keeps the world's saved text as it stands now (right after a save, the clock paused).
Action rememberTheSavedWorld();
// A fault naming what differs first when the world's text is not the one kept.
Action checkTheWorldIsAsSaved();
// The first lines of each world text that the other does not hold, a few of each.
std::string describeDifference(const std::string& saved, const std::string& now);
// As on a machine the game never ran on: the test's stand-ins out, the engine reset and the
// data folder emptied.
void startAsNew();

}  // namespace play_through
