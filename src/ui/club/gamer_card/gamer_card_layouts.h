#pragma once

// Layouts of the gamer card and its popups: the progression alert and the sell panel.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node progressionAlertLayout();
// The sell panel with its template team row.
toolkit::Node sellPanelLayout();
// The gamer card: the gamer, his team, country and progression beside the skills, contract and
// statistics tabs and the actions that fit him, with the sell panel over them.
toolkit::Node gamerCardLayout();

}  // namespace layout
