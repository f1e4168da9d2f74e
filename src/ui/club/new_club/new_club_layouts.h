#pragma once

// Layouts of the career's opening screens: the CEO-hired news and the new-club wizard (team
// editor page, information panel, main sponsor step and roster step).

#include "ui/layouts/screen_types.h"
#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node ceoHiredLayout();
// The news screen with its reveal effects on the same object.
ScreenFactory ceoHiredScreen();
toolkit::Node creatorTeamLayout();
// The wizard with the reveal of its second page on the same object.
ScreenFactory creatorTeamScreen();
// Wires the two panels that cover the second page to their steps.
void finishCreatorTeam(engine::GameObject& root);
// The candidate box the roster's selection panel copies once per free agent.
toolkit::Node creatorTeamCandidateLayout();

}  // namespace layout
