#pragma once

// What a layout says about a part for those who look at the screen: a value the code writes
// (and the text it was built with), a part that may stand out of its panel, a part pressed for
// a thing of the world, and a label that may be drawn shortened.

#include <string>

#include "engine/core/object.h"

namespace toolkit {

// A label that shows a value the code writes; until then it shows `templateText`.
class ValueText : public engine::Component {
  public:
    std::string templateText;
};

// A part whose press is a press on a thing of the world (a room's label over the house): the
// keys and the pad reach that thing by picking it in the world, so the part takes no focus.
class PressedInTheWorld : public engine::Component {};

// A part drawn over its panel's edge on purpose (a badge on a card's corner, a tooltip); the
// parts under it may stand out too.
class Overhang : public engine::Component {};

// A label that may be drawn cut ("…" or clipped) because a player reads its whole text elsewhere
// (its tooltip, or a long typed name shown whole on its detail screen); the parts under it too.
class Shortenable : public engine::Component {};

// A backdrop picture drawn over its whole box, out of its own proportions on purpose.
class StretchedPicture : public engine::Component {};

}  // namespace toolkit
