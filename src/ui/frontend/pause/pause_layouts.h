#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The pause screen: its five buttons and, over them, the save-as panel.
toolkit::Node pauseLayout();
// The pause's options screen: the options panel and its close button.
toolkit::Node pauseOptionsLayout();
// The pause of a played match: continue, auto-resolve and exit.
toolkit::Node matchPauseLayout();

}  // namespace layout
