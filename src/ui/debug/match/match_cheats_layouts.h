#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The standalone match's cheat panel: the version, the two sides' win-power buttons and the log.
toolkit::Node matchCheatsLayout();
// The any-time cheats' panel, which shows nothing yet.
toolkit::Node anyTimeCheatsLayout();

}  // namespace layout
