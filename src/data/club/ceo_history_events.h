#pragma once

// Bus events of the club story (missions, story blocks, the tutorial) and the record of one
// active mission they carry.

#include <memory>
#include <utility>

#include "base/club/ceo_events.h"
#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/events/game_event.h"
#include "data/catalogs/mission_types.h"
#include "data/hub/table_fwd.h"

namespace club {

// One active mission: its catalog row and its saved progress.
class CEOCurrentMission {
  public:
    CEOCurrentMission(DB::CCeo_List_MissionsPtr definition, DB::CCeo_MissionsPtr progress)
        : missionDef(std::move(definition)), missionProgress(std::move(progress)) {}
    DB::CCeo_List_MissionsPtr missionDef;
    DB::CCeo_MissionsPtr missionProgress;
};
using CEOCurrentMissionPtr = std::shared_ptr<CEOCurrentMission>;

// The player did something a mission objective may count: `increment` adds one to the
// objective's progress, otherwise `amount` becomes the progress; `advanceTutorial` lets the
// running tutorial take its next step.
class CEOHistoryActionEvent : public core::GameEvent {
  public:
    CEOHistoryActionEvent(DB::CEOMissionObjective objective, float amount, bool increment,
                          bool advanceTutorial)
        : objective(objective),
          amount(amount),
          increment(increment),
          advanceTutorial(advanceTutorial) {}
    DB::CEOMissionObjective objective;
    float amount;
    bool increment;
    bool advanceTutorial;
};

// The story blocks a house task (None clears the story's task blocks first).
class CEOHistoryBlockTasksEvent : public core::GameEvent {
  public:
    explicit CEOHistoryBlockTasksEvent(CEOTimerTask task) : blockedTask(task) {}
    CEOTimerTask blockedTask;
};

// A story block was unlocked for the first time.
class CEOHistoryBlockUnlockedEvent : public core::GameEvent {
  public:
    explicit CEOHistoryBlockUnlockedEvent(DB::CEOHistoryBlock block) : block(block) {}
    DB::CEOHistoryBlock block;
};

// Switches the counting of mission objectives off (a tutorial opened) or on again.
class CEOMissionEnablerEvent : public core::GameEvent {
  public:
    explicit CEOMissionEnablerEvent(bool enable) : enable(enable) {}
    bool enable;
};

// Hides or shows a mission's box on the story screen.
class CEOMissionHideShowEvent : public core::GameEvent {
  public:
    CEOMissionHideShowEvent(DB::CCeo_List_MissionsPtr mission, bool enable, bool skipAnim)
        : mission(std::move(mission)), enable(enable), skipAnim(skipAnim) {}
    DB::CCeo_List_MissionsPtr mission;
    bool enable;
    bool skipAnim;
};

// Asks the story to start a mission that has not started yet.
class CEOMissionTriggerEvent : public core::GameEvent {
  public:
    explicit CEOMissionTriggerEvent(DB::CEOMissions mission) : mission(mission) {}
    DB::CEOMissions mission;
};

// A mission became active.
class CEONewMissionActiveEvent : public core::GameEvent {
  public:
    explicit CEONewMissionActiveEvent(DB::CCeo_List_MissionsPtr mission)
        : mission(std::move(mission)) {}
    DB::CCeo_List_MissionsPtr mission;
};

// An active mission's objective progressed.
class CEORefreshMissionEvent : public core::GameEvent {
  public:
    explicit CEORefreshMissionEvent(CEOCurrentMissionPtr mission) : mission(std::move(mission)) {}
    CEOCurrentMissionPtr mission;
};

// Handed to the manager's controller: show the tutorial screen as a flow state.
class CEOShowTutorialEvent : public core::BaseEvent {
  public:
    explicit CEOShowTutorialEvent(DB::CEOMissionTutorial step) : step(step) {}
    DB::CEOMissionTutorial step;
};

}  // namespace club
