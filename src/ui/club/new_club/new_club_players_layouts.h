#pragma once

// Layouts of the new club's players overview and of its basic gamer editor.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node creatorTeamPlayersLayout();
toolkit::Node gamerEditBasicLayout();

}  // namespace layout
