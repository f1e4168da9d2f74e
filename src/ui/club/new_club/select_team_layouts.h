#pragma once

// Layouts of the career-start team choice and of the team offers after a game over.

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The region toggles, the chooser (header, division toggles, team boxes), the team preview,
// Back and Next.
toolkit::Node selectTeamLayout();
// The preview of a team: logo, name, flag, country, level, five gamer cards, three staff cards.
toolkit::Node selectTeamInfoLayout();
// The offer boxes' row (copies of one box: competition, logo, flag, name, average, money, the
// choice button), the preview and Next.
toolkit::Node teamOffersLayout();

}  // namespace layout
