#pragma once

// The pre-match screen (header, both teams with level and starters), its command bar and the
// auto-resolve screen.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node prematchLayout();
toolkit::Node prematchButtonsLayout();
toolkit::Node prematchAutoresolveLayout();

}  // namespace layout
