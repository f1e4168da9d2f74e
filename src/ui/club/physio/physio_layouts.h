#pragma once

// Layouts of the physio pop-up and the ban or injury pop-up.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node fisioLayout();
toolkit::Node gamerBanInjuryLayout();

}  // namespace layout
