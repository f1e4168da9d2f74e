#pragma once

// Layouts of the HUD's next-match box with its scouting panel, and of the training panel.

#include "ui/club/hud/hud_next_match.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

WidgetPart<ui::UICEOHUDNextMatchScoutingInfo> nextMatchScoutingLayout();
WidgetPart<ui::UICEOHUDNextMatchTrainingInfo> nextMatchTrainingLayout();
WidgetPart<ui::UICEOHUDNextMatchInfo> nextMatchInfoLayout();

}  // namespace layout
