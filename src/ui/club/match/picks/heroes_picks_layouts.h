#pragma once

// Layouts of the hero picks screen: each side's statistics, gamers and position slots, the
// hero panel of a position and the skip and next buttons.

#include "ui/club/match/picks/heroes_picks.h"
#include "ui/club/match/picks/heroes_picks_widgets.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node heroesPicksLayout();
toolkit::Part<engine::GameObject, engine::ui::RectTransform, ui::UICEOHeroesPicksHero>
heroesPicksHeroLayout();

}  // namespace layout
