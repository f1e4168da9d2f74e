#pragma once

// The club's day: the task the whole club does now, the preset chosen for the working hours and
// the daily calendar entries (dinner, sleep, breakfast, start of tasks, the next match) that
// switch between them. Lives on the club game-mode object and works only in a house.

#include <memory>

#include "base/club/ceo_types.h"
#include "base/events/base_event.h"
#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class CalendarEvent;
class TimeTickEvent;
class TimeJumpedToDayEvent;
}  // namespace core

namespace house {
class CEOTeamMember;
}  // namespace house

namespace club {

// The player's choice for the working hours; saved by number under "CURRENT_PRESSET".
VANTARO_ENUM(CEOTimerPresset, int, None = 0, Training = 1, Iniciative = 2, Hype = 3, Rest = 4,
             Scouting = 5);

class GameMode_CEOTimer : public engine::Component {
  public:
    static constexpr const char* DB_PRESSET_TAG = "CURRENT_PRESSET";
    static constexpr int DINNER_HOUR = 22;
    static constexpr int SLEEP_HOUR = 24;
    static constexpr int BREAKFAST_HOUR = 7;
    static constexpr int TASKS_START_HOUR = 10;

    // The day timer beside the current club game mode, or none.
    static GameMode_CEOTimer* Get();

    // Start-up: in a house it listens to the clock and resumes a match whose time has come;
    // anywhere else it stays idle.
    engine::Routine Init();
    void onDestroy() override;

    CEOTimerTask getCurrentTimerTask() const { return currentTask; }
    CEOTimerTask getSelectedPressetTask() const { return selectedPressetTask; }
    bool isInitialized() const { return initialized; }

    // Chooses the working preset; during sleep, meals and the match it waits for 10:00.
    void setSelectedPressetTask(CEOTimerPresset presset);
    // Back to the selected preset's task; the Rest preset when none is selected.
    void restoreTeamPressetTask();
    // Hands one member the event of the current task, under the member rule.
    void RestoreIndividualTask(house::CEOTeamMember& member);

    // Switches the whole club to a task: members, staff at meals, areas, sounds, event.
    void ChangeCurrentTask(CEOTimerTask newTask);
    // Stops the clock and sends the line-up to the match.
    void PrepareMatch();
    // At start-up in a house: a match whose time has passed starts at once.
    void CheckLoadDuringMatch();
    // Schedules the next day's entries (and the next match) unless they are there.
    void GenerateCalendars();

    static std::shared_ptr<DB::CCeo_List_Team_Tasks> convertTimerTaskToTaskDB(CEOTimerTask task);
    static CEOTimerTask convertTeamtaskDBToTimerTask(
        const std::shared_ptr<DB::CCeo_List_Team_Tasks>& row);
    static int convertTaskToPresset(CEOTimerTask task);
    static CEOTimerTask convertPressetToTask(CEOTimerPresset presset);

    // Saves the selected preset's number; the argument is not used.
    void SavePressetDB(CEOTimerTask task);

    void AddListeners();
    void RemoveListeners();

    static core::BaseEventPtr CalculateComingStateEvent(CEOTimerTask newTask);
    // Switches a task's area objects and its loop sound.
    void SetActiveToWorkingGOList(CEOTimerTask task, bool active);

    void OnTimeTickEvent(core::TimeTickEvent& e);
    void OnCalendarEvent(core::CalendarEvent& e);
    void OnTimeJumpedToDayEvent(core::TimeJumpedToDayEvent& e);

  private:
    // The member rule: a member with a stored individual task takes a team task only when idle
    // in a special mood.
    static void deliverUnderMemberRule(house::CEOTeamMember& member, const core::BaseEventPtr& e);
    void sendToStaffAtMeal(const core::BaseEventPtr& e);

    CEOTimerTask currentTask = CEOTimerTask::None;
    // The task a match cut short: its area and loop sound stay on through the match; the loop
    // is stopped by the first change after it (the area stays as it was).
    CEOTimerTask taskCutShortByMatch = CEOTimerTask::None;
    CEOTimerTask selectedPressetTask = CEOTimerTask::None;
    bool initialized = false;
    bool listening = false;
    bool activeInHouse = false;
};

}  // namespace club
