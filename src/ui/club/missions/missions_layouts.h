#pragma once

// Layouts of the story missions screen (three mission boxes of three objective rows each) and
// of the league invitation.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class GameObject;
}

namespace layout {

toolkit::Node historyLayout();
toolkit::Node historyInvitationLayout();
// Declares the boxes' "Hide" and the rows' "Out" triggers.
void finishHistory(engine::GameObject& root);

}  // namespace layout
