#pragma once

// The characters of the loaded scenes as the scene's start-up sees them.

#include "base/ports/port_slot.h"

namespace core {

class SceneCharactersPort {
  public:
    virtual ~SceneCharactersPort() = default;
    // Dresses every active character of the loaded scenes from its tables.
    virtual void CustomizeCharacters() = 0;
};

}  // namespace core
