#pragma once

// What the game mode needs of the scene's spawner, which lives with the house's characters: its
// start-up and the pawn it placed. The spawner component derives from this, so the game mode
// finds it on its object like any other manager.

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

class PlayerControllerBase;

class SpawnerManagerBase : public engine::Component {
  public:
    // The spawner's start-up; the game mode waits for its end.
    virtual engine::Routine Init() = 0;
    // The player's pawn placed during start-up; none when none was placed.
    virtual PlayerControllerBase* Pawn() const = 0;
};

}  // namespace core
