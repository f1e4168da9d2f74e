#pragma once

// Actor events for the manager's flow machine (the club flow handles them).

#include "base/events/base_event.h"
#include "base/ui/gui_type_fwd.h"

namespace club {

// Asks the club flow to open a team-member screen for a gamer.
class CEOShowTMGUIEvent : public core::BaseEvent {
  public:
    CEOShowTMGUIEvent(ui::GUIType guiType, int gamerId, ui::GUIType returnGuiType, bool hasHud)
        : guiType(guiType), gamerId(gamerId), returnGuiType(returnGuiType), hasHud(hasHud) {}
    ui::GUIType guiType;
    int gamerId;
    ui::GUIType returnGuiType;
    bool hasHud;
};

}  // namespace club

namespace club {

// Entering a house resumes the end-of-season time-lapse.
class CEOShowTimeLapseSeasonEvent : public core::BaseEvent {};

}  // namespace club

namespace club {

// Dinner time: the club flow goes into the night unless a match or the season end runs.
class CEOTeamSleepEvent : public core::BaseEvent {};

// An intro cut-scene starts: the manager's controller marks it as running.
class PrompterCinematicEvent : public core::BaseEvent {};

// The ledger's rescue or advice step: the manager's flow enters the finance trouble.
class CEOEcheleonsFinancesEvent : public core::BaseEvent {};

}  // namespace club
