#pragma once

// Layouts of the screens that warn about or end a career: the low-money alert, the game over
// screen, and the credits after the top title.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node lowMoneyAlertLayout();
toolkit::Node gameOverLayout();
toolkit::Node creditsLayout();

}  // namespace layout
