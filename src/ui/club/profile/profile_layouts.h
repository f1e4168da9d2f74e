#pragma once

// Layouts of the manager's profile: the header with portrait, name, level and experience, the
// list of season boxes, and the talent box of the talents panel.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node infoCeoLayout();
toolkit::Node infoCeoSeasonBoxLayout();
toolkit::Node infoCeoTalentBoxLayout();

}  // namespace layout
