#pragma once

// Layout of the new-day match information pop-up: the competition and round, both teams and the
// scouting button.

#include "ui/club/match/new_day/new_day_match_info.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node newDayMatchInfoLayout();

}  // namespace layout
