#pragma once

// Layouts of the live match's round frame: the score panel with its round rows, banners and
// Next button, and the round-start banner, with builders.

#include "ui/club/match/simulator/match_score_panel.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

// Rows for the longest match, three rounds.
WidgetPart<ui::UICEOMatchSimulatorScore> matchScoreLayout();
WidgetPart<ui::UICEOMatchSimulatorStartMatchPanel> matchStartBannerLayout();

// The score panel's music and its result animators' states.
void finishMatchScore(ui::UICEOMatchSimulatorScore& score);
ui::UICEOMatchSimulatorScore& buildMatchScore(engine::GameObject& parent);
ui::UICEOMatchSimulatorStartMatchPanel& buildMatchStartBanner(engine::GameObject& parent);

}  // namespace layout
