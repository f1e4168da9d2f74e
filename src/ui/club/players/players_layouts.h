#pragma once

// Layouts of the roster screen: the tab bar, the line-up's five positions and bench as
// draggable gamer boxes, and the pages of the other tabs.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node playersLayout();
// One draggable gamer box in its slot.
toolkit::Node playersGamerSlotLayout(const std::string& name);
// The hero detail view's parts, for the screen CEO_HERO_DETAIL and the heroes tab's copy.
toolkit::Node heroDetailLayout();
// The gamer sheet's column of house members' portraits.
toolkit::Node playersSheetStripLayout(int slots);

}  // namespace layout
