#pragma once

// Layouts of the gamer card's popups: the progression alert and the
// sell panel.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node progressionAlertLayout();
// The sell panel with its template team row.
toolkit::Node sellPanelLayout();

}  // namespace layout
