#pragma once

#include "base/events/game_event.h"

namespace core {

// The loading scene has started the load of its target.
class SceneLoadStartedEvent : public GameEvent {};

}  // namespace core
