#pragma once

// Layouts of the day-flow screens: the time-lapse overlay and the day summary with its boxes.

#include <string>
#include <vector>

#include "ui/club/dayflow/ui_ceo_day_summary.h"
#include "ui/toolkit/layout_tree.h"

namespace engine {
class Runtime;
}

namespace layout {

toolkit::Node timeLapseLayout();
toolkit::Node tutorialLayout();
toolkit::Node tutorialBlackLayout();
// The tip pop-ups the tutorial's tip rows name ("Tip_HUD_LEFT"), registered as the templates
// "GUI_CEO_Tutorial_" + name.
const std::vector<std::string>& tutorialTipTemplates();
void registerTutorialTipPrefabs(engine::Runtime& runtime);
// The first-match tutorial; the finish step adds the animators' parameters.
toolkit::Node tutorialMatchLayout();
void finishTutorialMatch(engine::GameObject& root);
// The day summary's parts with its screen component and its own title (shown alone).
toolkit::Node daySummaryLayout();
// The same inside its window (CEO_DAY_SUMMARY), whose screen component the type adds.
toolkit::Node daySummaryScreenLayout();
// Builds the day summary under the parent; the screen is not filled.
ui::UICEODaySummary& buildDaySummary(engine::GameObject& parent);

}  // namespace layout
