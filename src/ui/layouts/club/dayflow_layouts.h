#pragma once

// Layouts of the day-flow screens: the time-lapse overlay and the day summary with its boxes.

#include "ui/club/dayflow/ui_ceo_day_summary.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node timeLapseLayout();
toolkit::Node tutorialLayout();
toolkit::Node tutorialBlackLayout();
// The first-match tutorial; the finish step adds the animators' parameters.
toolkit::Node tutorialMatchLayout();
void finishTutorialMatch(engine::GameObject& root);
// The day summary's parts with its screen component (the type has no asset; it is built from
// this tree where it is shown).
toolkit::Node daySummaryLayout();
// Builds the day summary under the parent; the screen is not filled.
ui::UICEODaySummary& buildDaySummary(engine::GameObject& parent);

}  // namespace layout
