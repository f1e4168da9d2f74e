#pragma once

// The story player as the game core and the cut-scenes reach it.

#include <functional>

#include "core/ports/core_ports.h"
#include "view/cinematics/cut_scene_director.h"

namespace story {

// Before each change of the player's state, the story player's pending prop takes over.
class StoryPlayerPropChange : public core::StoryPlayerPort {
  public:
    void AutorizeInteractingPropChange() override;
};

// A cut-scene's walk of the story player's pawn; nothing without a story player.
class StoryPlayerPawnWalk : public view::StoryPawnWalkPort {
  public:
    void WalkTo(engine::Vec3 point, std::function<void()> onArrive) override;
};

}  // namespace story
