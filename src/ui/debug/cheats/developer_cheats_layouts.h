#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The commands that work in any game mode: the version, the money with its two steps and the
// frame-rate counter; for the generic, the any-time and the match cheat screens.
toolkit::Node developerCommandsLayout();
// The readings of the running game, one row each: version, game type, scene, game id, player.
toolkit::Node gameReadingsLayout();

}  // namespace layout
