#pragma once

// Layouts of the season-end screens: the end of league, the sponsor results and the season
// summary.

#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

// The end of league with its reveal on the same object.
ScreenFactory endLeagueScreen();
toolkit::Node endLeagueLayout();
// The sponsor results with their reveal on the same object.
ScreenFactory sponsorResultsScreen();
toolkit::Node sponsorResultsLayout();
toolkit::Node endSeasonLayout();

}  // namespace layout
