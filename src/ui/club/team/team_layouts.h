#pragma once

// Layouts of the club's money and staff screens: the finances screen with its week figures,
// breakdown and two month charts, and the staff hiring screen's six candidate cards.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node financesLayout();
toolkit::Node hireStaffLayout();

}  // namespace layout
