#pragma once

// Layouts of the screens between two seasons.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node timeLapseSeasonLayout();

}  // namespace layout
