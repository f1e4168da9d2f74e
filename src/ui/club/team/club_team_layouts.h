#pragma once

// Layout of the club screen: the tab bar over the overview, gamers, staff (beside the house),
// sponsors and relations pages.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node teamLayout();
// One row of the relations list.
toolkit::Node teamRelationRowLayout();

}  // namespace layout
