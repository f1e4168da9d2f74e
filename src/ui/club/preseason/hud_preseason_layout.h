#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The club HUD between two seasons: the pre-season's days along the top, the season's costs in
// the middle, the menu along the bottom.
toolkit::Node hudPreseasonLayout();

}  // namespace layout
