#pragma once

// Layout of the win-power screen: the club's emblem, name and initiative, the category bars and
// a box per starter.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node winpowerLayout();

}  // namespace layout
