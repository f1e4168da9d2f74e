#pragma once

// Layouts of the house screens: the structures screen with its information, upgrades and
// next-house tabs, the move-house screen, the structure-break alert and the change-house boxes.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node infoHouseLayout();
toolkit::Node moveHouseLayout();
toolkit::Node structureBreakLayout();
toolkit::Node changeHouseLayout();

}  // namespace layout
