#pragma once

// Layouts of the match information screen: both sides' gamer boxes, the lane bars with their
// zoom pop-up, both tactic panels; and the point rows on their own.

#include "ui/club/match/info/info_match.h"
#include "ui/club/match/info/info_match_points.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

toolkit::Node infoMatchLayout();
WidgetPart<ui::UICEOInfoMatchAssignPoints> infoMatchAssignPointsLayout();

}  // namespace layout
