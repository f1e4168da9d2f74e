#pragma once

// Layouts of the match information screen: both sides' gamer boxes, the lane bars with their
// zoom pop-up, both tactic panels; and the tactic panel and point rows on their own.

#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info/info_match_points.h"
#include "ui/club/match/info_match_tactic.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

toolkit::Node infoMatchLayout();
// `club` false: the rival's panel, with the initiative comparison and no tactic change.
WidgetPart<ui::UICEOInfoMatchTactic> infoMatchTacticLayout(bool club);
// The hero draft's panel: the tactic and the four map lanes, each side's heroes and the lane's
// hit chance.
WidgetPart<ui::UICEOInfoMatchTactic> draftTacticLayout(bool club);
WidgetPart<ui::UICEOInfoMatchAssignPoints> infoMatchAssignPointsLayout();

}  // namespace layout
