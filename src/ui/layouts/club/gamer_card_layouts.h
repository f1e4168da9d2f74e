#pragma once

// Layouts of the gamer card's popups: the progression alert.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node progressionAlertLayout();

}  // namespace layout
