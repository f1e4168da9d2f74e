#pragma once

// Notifications of the save service.

#include "base/events/game_event.h"

namespace core {

// The game is reset (a new game or a reload): the spawner, the NPC relations and the league's
// idle-after-match mark start over.
class GameResetEvent : public GameEvent {};

// A scene load resets what lasts one scene (the customiser's random choices).
class SceneLoadResetEvent : public GameEvent {};

// A new club game starts: the club creation's extras start over.
class ClubCreationStartedEvent : public GameEvent {};

}  // namespace core
