#pragma once

// Layouts of the roster screen: the tab bar, the line-up's five positions and bench as
// draggable gamer boxes, and the pages of the other tabs.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node playersLayout();
// One draggable gamer box in its slot.
toolkit::Node playersGamerSlotLayout(const std::string& name);

}  // namespace layout
