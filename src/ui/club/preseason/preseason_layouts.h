#pragma once

// Layouts of the screens between two seasons.

#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node timeLapseSeasonLayout();
// The start of league with its reveal on the same object.
ScreenFactory startLeagueScreen();
toolkit::Node startLeagueLayout();
toolkit::Node startPreSeasonLayout();
toolkit::Node preseasonLeagueLayout();
// The pre-season HUD's strip of day boxes with the current-day bar.
toolkit::Node preseasonCalendarLayout();

}  // namespace layout
