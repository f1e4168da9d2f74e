#pragma once

#include "engine/core/object.h"

namespace view {

// The hover and click outline of a world object; the game mode initialises every outline it
// finds at start-up.
class OutlineObject : public engine::Component {
  public:
    virtual void Init() {}

    // --- Forced outlines ---
    // Kept on by code (a highlight), not by the pointer.
    bool outlineForced = false;
    bool IsOutlineForced() const { return outlineForced; }
};

}  // namespace view
