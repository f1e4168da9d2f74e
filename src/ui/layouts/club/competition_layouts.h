#pragma once

// Layouts of the competition screens: the competition-start alert.

#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node alertStartCompetitionLayout();

}  // namespace layout
