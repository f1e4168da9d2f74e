#pragma once

// The two cheat components of a game-mode object, as the start-ups see them: each has a
// step-wise start that a game mode runs right after the challenges manager.

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {

class CheatsComponent : public engine::Component {
  public:
    virtual engine::Routine Init() = 0;
};

class MatchCheatsComponent : public engine::Component {
  public:
    virtual engine::Routine Init() = 0;
};

}  // namespace core
