#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The standalone match's cheat panel: the version, the two sides' win-power buttons and the log.
toolkit::Node matchCheatsLayout();
// The any-time cheats' panel: the commands that work in any game mode.
toolkit::Node anyTimeCheatsLayout();

}  // namespace layout
