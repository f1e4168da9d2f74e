#pragma once

// The pre-match screen (header, both teams with level and starters) and its command bar.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node prematchLayout();
toolkit::Node prematchButtonsLayout();

}  // namespace layout
