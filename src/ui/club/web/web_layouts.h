#pragma once

// Layouts of the in-game web (its tabs, the division menu, a league's page and standings, the
// rankings and the news) and of the news pop-up.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class GameObject;
}

namespace layout {

toolkit::Node webLayout();
// Links the hover areas of the division buttons to the screen's tooltip panel.
void finishWeb(engine::GameObject& root);
toolkit::Node webStandingRowLayout();
toolkit::Node webRankingRowLayout();
// A ranking page of teams (with the club's pinned box) or of gamers (with its region filter).
toolkit::Node webRankingPageLayout(bool gamers);
toolkit::Node newsPopupLayout();

}  // namespace layout
