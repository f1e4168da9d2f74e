#pragma once

// Layouts of the team training screen (the tactic list, the chosen tactic and a box per line-up
// gamer with his hero) and of its result screen.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node teamTrainingLayout();
toolkit::Node teamTrainingResultLayout();

}  // namespace layout
