#pragma once

// Layout of the full-screen gamer sheet: the row of house members, the gamer's avatar and the
// five tabs (statistics, overview, heroes, status, contract).

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node gamerSheetLayout();

}  // namespace layout
