#pragma once

#include "core/events/game_event.h"

// The game was unpaused (the pause screen closed).
class CEOGameUnpausedEvent : public GameEvent {};
