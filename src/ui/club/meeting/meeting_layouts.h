#pragma once

// Layout of the office meeting: the two speech bubbles, the names, portraits and answers.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node meetingLayout();

}  // namespace layout
