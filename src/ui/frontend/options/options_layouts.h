#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The options panel with its group buttons, its general, graphics and sound groups and its
// back button; bound to the main menu's options field or, `inPause`, to the pause options'.
toolkit::Node optionsPanel(bool inPause);

}  // namespace layout
