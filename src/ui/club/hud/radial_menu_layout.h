#pragma once

// Layout of the radial task menu: the item anchor, the direction indicator and the repair
// control, with the item template the menu copies per task.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node radialMenuLayout();

}  // namespace layout
