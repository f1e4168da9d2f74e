#pragma once

// The frame around every screen's own parts: full screens, popups, HUDs and overlays.

#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

// The type's whole tree: its frame, with the type's own parts as the frame's body.
toolkit::Node frameTree(const ScreenType& type);

}  // namespace layout
