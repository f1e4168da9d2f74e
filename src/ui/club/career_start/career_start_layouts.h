#pragma once

// Layouts of the career-start wizard pages: the season objectives and the competitions.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node startSeasonObjectivesLayout();
toolkit::Node startSeasonCompetitionsLayout();

}  // namespace layout
