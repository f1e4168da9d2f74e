#pragma once

// The gamer card of the hero draft's screens: the shared gamer card cut down to portrait,
// names, position and rating.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node draftGamerCard();

}  // namespace layout
