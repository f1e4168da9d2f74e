#pragma once

#include "ui/toolkit/layout_tree.h"

namespace layout {

// The club main menu: the main panel on the left (logo, version, Continue with the newest save,
// the menu buttons) and the side panels beside it.
toolkit::Node ceoMainMenuLayout();
// Gives the panels' animators their states and the logo its picture once the tree is made.
void finishCeoMainMenu(engine::GameObject& root);

}  // namespace layout
