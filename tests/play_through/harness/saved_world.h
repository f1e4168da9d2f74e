#pragma once

// The world as the player's last save wrote it, to check that loading it brings back the same.

#include <string>

#include "play_through/harness/play_steps.h"

namespace play_through {

// Keeps the world's saved text as it stands now (right after a save, the clock paused).
Action rememberTheSavedWorld();
// A fault naming what differs first when the world's text is not the one kept.
Action checkTheWorldIsAsSaved();

}  // namespace play_through
