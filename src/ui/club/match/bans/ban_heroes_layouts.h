#pragma once

// Layouts of the hero draft screen: the hero grid by lane, each side's bans, gamers and picks,
// the two hero previews, the map panel and the draft's buttons.

#include "ui/club/match/bans/ban_heroes.h"
#include "ui/club/match/bans/ban_heroes_widgets.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

toolkit::Node banHeroesLayout();
WidgetPart<ui::UICEOBanHeroesHero> banHeroesHeroLayout();

}  // namespace layout
