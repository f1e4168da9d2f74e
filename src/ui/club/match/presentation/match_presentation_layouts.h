#pragma once

// The match presentation screen's body: the club's gamer and hero, the lane box, the rival's.

#include "ui/toolkit/layout_tree.h"

namespace engine {
class GameObject;
}

namespace layout {

toolkit::Node matchPresentationLayout();
// Gives the built screen its animators' states.
void finishMatchPresentation(engine::GameObject& root);

}  // namespace layout
