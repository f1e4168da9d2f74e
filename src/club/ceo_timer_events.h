#pragma once

// Bus events of the club's day timer and of gamers leaving the club.

#include "base/club/ceo_types.h"
#include "base/events/game_event.h"
#include "base/ui/gui_type_fwd.h"

namespace club {

// The club's task changed (raised after every change, also to the same task).
class CEOTimerChangedTaskEvent : public core::GameEvent {
  public:
    CEOTimerChangedTaskEvent(CEOTimerTask newTask, CEOTimerTask oldTask)
        : newTask(newTask), oldTask(oldTask) {}
    CEOTimerTask newTask;
    CEOTimerTask oldTask;
};

// Asks a screen to refresh itself.
class CEORefreshGUIEvent : public core::GameEvent {
  public:
    explicit CEORefreshGUIEvent(ui::GUIType gui) : gui(gui) {}
    ui::GUIType gui;
};

}  // namespace club
