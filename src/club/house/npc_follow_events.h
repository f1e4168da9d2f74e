#pragma once

// Bus: a character started or stopped following the player; `relTransform` is the character's
// node.

#include "base/events/game_event.h"

namespace engine {
class Transform;
}

namespace house {

class NPCStartFollowPlayerEvent : public core::GameEvent {
  public:
    explicit NPCStartFollowPlayerEvent(engine::Transform* relTransform)
        : relTransform(relTransform) {}
    engine::Transform* relTransform;
};

class NPCStopFollowPlayerEvent : public core::GameEvent {
  public:
    explicit NPCStopFollowPlayerEvent(engine::Transform* relTransform)
        : relTransform(relTransform) {}
    engine::Transform* relTransform;
};

}  // namespace house
