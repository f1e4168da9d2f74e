#pragma once

// Layouts of the competition screens: the venue with its top bar, tabs and panels, and the
// competition-start alert.

#include "ui/club/competition/ui_ceo_alert_start_competition.h"
#include "ui/club/competition/ui_ceo_competition.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node alertStartCompetitionLayout();
toolkit::Node competitionLayout();

}  // namespace layout
