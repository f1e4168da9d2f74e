#pragma once

// Layouts of the contract negotiation: the gamer, the conversation with its two line boxes
// (the gamer's on the left, the CEO's on the right), the offer and asking terms, the countdown
// and the closing buttons.

#include "ui/toolkit/layout_tree.h"

namespace layout {

toolkit::Node negotiationLayout();
// A line of the conversation; `fromRight` for the CEO's side.
toolkit::Node dialogueBoxLayout(bool fromRight);

}  // namespace layout
