#pragma once

// Layout of the hero chooser: the class filters, the hero cards of the listed position and the
// back button.

#include "ui/club/match/select/heroes_select.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

toolkit::Node heroesSelectLayout();
WidgetPart<ui::UICEOHeroesSelect_HeroBox> heroesSelectBoxLayout();

}  // namespace layout
