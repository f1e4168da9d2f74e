#pragma once

#include "base/events/game_event.h"

namespace core {

// A scene has finished its start-up: its game mode counts as loaded.
class SceneLoadedEvent : public GameEvent {};

}  // namespace core
