#pragma once

// Layout of the world context menu: the box with the portrait, the title and the relation icons
// over the option buttons, and the option button the menu copies per option.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node contextMenuLayout();

}  // namespace layout
