#pragma once

// Layouts of the inbox and its list entries.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node mailLayout();
toolkit::Node mailBoxLayout();

}  // namespace layout
