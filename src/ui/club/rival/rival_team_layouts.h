#pragma once

// Layout of the rival team screen: the team header, the relation box, the two actions, the
// gamer cards, the competition boxes and the meeting confirmation panel.

#include "ui/toolkit/layout_tree.h"

namespace layout {

inline constexpr int kRivalGamerCards = 8;
inline constexpr int kRivalLeagueBoxes = 3;

toolkit::Node rivalTeamLayout();

}  // namespace layout
