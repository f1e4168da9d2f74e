#pragma once

// Layout of the story missions screen: three mission boxes of three objective rows each.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class GameObject;
}

namespace layout {

toolkit::Node historyLayout();
// Declares the boxes' "Hide" and the rows' "Out" triggers.
void finishHistory(engine::GameObject& root);

}  // namespace layout
