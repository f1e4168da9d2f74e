#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The club HUD: the day and the club's values along the top, the menu to the club screens
// along the bottom.
toolkit::Node hudLayout();

}  // namespace layout
