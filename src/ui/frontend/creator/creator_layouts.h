#pragma once

// Layouts of the character creator, its colour picker and the wardrobe.

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The eleven navigation buttons down the side, the panels beside them, Back and Complete.
toolkit::Node characterCreatorLayout();
// The saturation-value box with its handle, the hue slider, the colour and Accept.
toolkit::Node colorPickerLayout();
// The six slot buttons, the panels of owned pieces and Complete.
toolkit::Node wardrobeLayout();

}  // namespace layout
