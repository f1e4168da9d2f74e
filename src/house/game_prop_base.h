#pragma once

#include "engine/core/object.h"

namespace house {

// Base of the clickable world props of a scene; the game mode registers every prop it finds
// and then initialises it.
class GamePropBase : public engine::Component {
  public:
    virtual void Init() {}
};

}  // namespace house
