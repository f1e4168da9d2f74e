#pragma once

// Layouts of the live match screen: the teams' bar with the chances, the round view with its
// speed buttons, the score panel, the round-start banner and the tactic-choice panel.

#include "ui/club/match/simulator/match_tactic_choice.h"
#include "ui/layouts/framework/hero_box_layouts.h"

namespace layout {

toolkit::Node matchSimulatorLayout();
// Gives the built screen what its tree cannot say: the round view's widgets, the animators'
// states, the parts that start hidden.
void finishMatchSimulator(engine::GameObject& root);

WidgetPart<ui::UICEOMatchSimulatorChooseTacticPanel> matchTacticChoiceLayout();

}  // namespace layout
