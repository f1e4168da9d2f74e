#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

// Base of the scene modules; the game mode starts them one after the other once the scene's
// props and outlines are registered.
class ModuleBase : public engine::Component {
  public:
    virtual engine::Routine Init() = 0;
};

}  // namespace core
