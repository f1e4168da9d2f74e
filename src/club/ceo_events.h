#pragma once

#include "core/events/game_event.h"
#include "ui/framework/gui_type.h"

// The game was unpaused (the pause screen closed).
class CEOGameUnpausedEvent : public GameEvent {};

// A screen finished opening (raised at the end of that frame): the tutorial checks whether a
// step belongs to it.
class CEOScreenOpenedCheckTutorial : public GameEvent {
  public:
    explicit CEOScreenOpenedCheckTutorial(GUIType guiType) : guiType(guiType) {}
    GUIType guiType;
};
