#pragma once

// The cheat bar, the frame-rate counter, the mood overlay, the free-camera control and the club
// cheat screen.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node cheatsMobileLayout();
toolkit::Node cheatsFpsLayout();
toolkit::Node cheatsStatusLayout();
toolkit::Node freeCamControlLayout();
toolkit::Node clubCheatsLayout();

}  // namespace layout
