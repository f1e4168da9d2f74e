#pragma once

// The match result screen: the statistics, experience, payment, round results and league table
// steps, each shown alone.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class GameObject;
}

namespace layout {

toolkit::Node matchResultLayout();
// Gives the built screen its steps' "Hide" triggers and the statistics its screen.
void finishMatchResult(engine::GameObject& root);

}  // namespace layout
