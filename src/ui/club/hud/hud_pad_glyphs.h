#pragma once

// A pad glyph inside a HUD button: under gamepad control it shows and that pad button clicks
// the button.

#include "input/pad_buttons.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

// `glyph` is an image part.
toolkit::Node hudPadGlyph(toolkit::Node glyph, input::ButtonsShortcuts which);

}  // namespace layout
