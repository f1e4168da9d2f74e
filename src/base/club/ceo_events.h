#pragma once

// Bus events of the club mode about screens, the camera and special-character bonuses.

#include "base/events/game_event.h"
#include "base/ui/gui_type_fwd.h"

namespace club {

// The game was unpaused (the pause screen closed).
class CEOGameUnpausedEvent : public core::GameEvent {};

// A screen finished opening (raised at the end of that frame): the tutorial checks whether a
// step belongs to it.
class CEOScreenOpenedCheckTutorial : public core::GameEvent {
  public:
    explicit CEOScreenOpenedCheckTutorial(ui::GUIType guiType) : guiType(guiType) {}
    ui::GUIType guiType;
};

// A save slot was deleted from the club main menu.
class CEODeleteGameSlotEvent : public core::GameEvent {};

// A club screen opened or closed; the HUD hides or shows itself.
class CEOHUDScreenOpenedClosed : public core::GameEvent {
  public:
    CEOHUDScreenOpenedClosed(ui::GUIType gui, bool opened) : gui(gui), opened(opened) {}
    ui::GUIType gui;
    bool opened;
};

// The free camera was switched on or off.
class CEOToggleFreeCamEvent : public core::GameEvent {
  public:
    explicit CEOToggleFreeCamEvent(bool active) : active(active) {}
    bool active;
};

// The tutorial driver has finished.
class CEOTutorialClosed : public core::GameEvent {};

// The bonuses of running special-character effects changed.
class CEOTaskRefreshBonusesEvent : public core::GameEvent {};

}  // namespace club
