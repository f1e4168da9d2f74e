#pragma once

// Layout of the week summary: the starters' gains, the competitions, the week's money by
// category, the fame line and the sponsors.

#include "ui/club/week_summary/ui_ceo_week_summary.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node weekSummaryLayout();

}  // namespace layout
