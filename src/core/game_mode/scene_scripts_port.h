#pragma once

// The scene's scripted pieces that the game mode arms once the scene modules have started.

#include "base/ports/port_slot.h"

namespace core {

class SceneScriptsPort {
  public:
    virtual ~SceneScriptsPort() = default;
    // Arms every prompter of the loaded scenes.
    virtual void InitPrompts() = 0;
    // Starts every cut-scene director of the loaded scenes.
    virtual void InitCutSceneDirectors() = 0;
};

}  // namespace core
