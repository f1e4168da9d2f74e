#pragma once

// Layouts of the day-flow screens: the time-lapse overlay and the day summary with its boxes.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node timeLapseLayout();

}  // namespace layout
