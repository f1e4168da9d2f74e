#pragma once

#include "core/events/game_event.h"
#include "ui/framework/gui_type.h"

namespace club {

// The game was unpaused (the pause screen closed).
class CEOGameUnpausedEvent : public core::GameEvent {};

// A screen finished opening (raised at the end of that frame): the tutorial checks whether a
// step belongs to it.
class CEOScreenOpenedCheckTutorial : public core::GameEvent {
  public:
    explicit CEOScreenOpenedCheckTutorial(GUIType guiType) : guiType(guiType) {}
    GUIType guiType;
};

}  // namespace club
