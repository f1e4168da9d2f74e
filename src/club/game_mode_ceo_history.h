#pragma once

// The club story: missions that become active, count the player's actions, complete and start
// the next ones; the story blocks that unlock the club's features; the practice matches of the
// first days; and the skip of the whole story for a new game that asks for it.

#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "data/catalogs/mission_types.h"
#include "data/club/ceo_history_events.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace core {
class CalendarEvent;
}
namespace house {
class CEOMemberChangedMoodEvent;
}

namespace club {

class GameMode_CEOHistory : public engine::Component {
  public:
    // The story component of the current club game mode, or none.
    static GameMode_CEOHistory* Get();

    // --- Missions ---
    // The mission has a progress row and it is completed.
    static bool isMissionCompleted(DB::CEOMissions mission);
    // The mission is active and not completed (false before the start-up built the list).
    bool isInProgress(DB::CEOMissions mission) const;
    // A new list of the active missions that are not sub-missions, in activation order.
    std::vector<CEOCurrentMissionPtr> getActiveMissions() const;
    // The mission is among the active missions of the current club mode's story.
    static bool IsMissionActive(DB::CEOMissions mission);
    bool isActiveMissionBlockingTime() const;
    void activateNewMission(const DB::CCeo_List_MissionsPtr& mission);
    void TESTActivateNewMission(const DB::CCeo_List_MissionsPtr& mission) {
        activateNewMission(mission);
    }
    void completeMission(DB::CEOMissions mission);
    // Raises the objective's action (increment, no tutorial step) after that many seconds of
    // game-scaled time.
    void CompleteAfterWait(DB::CEOMissionObjective objective, float seconds);
    static std::string getMissionTitle(DB::CEOMissions mission);
    static std::string getObjectiveText(DB::CEOMissionObjective objective, float amount);
    // Rebuilds the active list from the progress rows not yet collected.
    void prepareActiveMissions();

    void OnHistoryAction(CEOHistoryActionEvent& e);
    void OnMissionTrigger(CEOMissionTriggerEvent& e);
    void OnCalendarEvent(core::CalendarEvent& e);
    void OnScreenOpenedCheckTutorial(CEOScreenOpenedCheckTutorial& e);
    void OnMissionEnabler(CEOMissionEnablerEvent& e) { checkingMissions = e.enable; }
    // A member's mood changed: the angry gamer's steps still open are done once nobody is angry.
    void OnMemberChangedMood(house::CEOMemberChangedMoodEvent& e);

    // --- Start-up, blocks and practice matches ---
    engine::Routine Init();
    static bool isHistoryBlockUnlocked(DB::CEOHistoryBlock block);
    // Saves the block's row and announces it, once.
    static void unlockHistoryBlock(DB::CEOHistoryBlock block);
    // Energy, initiative, money and followers held at their starting values until their blocks.
    void prepareStartingValues();
    // Schedules the time-triggered missions of the current house still ahead in story time.
    void prepareHouseTimeCalendars();
    void prepareInitMatches();
    void generateWeeklyMatches(bool firstTime);
    // Deletes every row of the league match table.
    static void cleanAllHistoryMatches();
    // Marks the whole story done: every mission, block and tutorial; no practice matches or
    // time triggers; the clock back at 0.4 day when later; the league period pending its start.
    void autocompleteHistory(bool forceChange);

    void onDestroy() override;

    std::vector<CEOCurrentMissionPtr> activeMissions;
    bool checkingMissions = true;
    bool mostrarGUIInicioLiga = true;
    bool mostrarIntroHouse = true;
    // A new game of the club kind skips the story on its first start (cleared once it ran).
    static inline bool ignoreTutorialHard = false;
    static inline bool comesFromMainScene = false;

  private:
    void checkMissionComplete(const CEOCurrentMissionPtr& mission);
    void checkCompletionParent(const DB::CCeo_List_Missions& sub);
    void checkActivateNextMission(const DB::CCeo_List_Missions& mission);
    void applyActivationEffects(DB::CEOMissions mission);
    CEOCurrentMissionPtr findActive(DB::CEOMissions mission) const;
    engine::Routine waitThenRaise(DB::CEOMissionObjective objective, float seconds);
    void listen();
    void skipStory();
    // The angry gamer's steps still open (calling him to the office, the meeting, the
    // solution) are completed in order: when the conflict was answered another way, or when
    // no member is angry any more.
    void settleAngryGamer(bool answered);

    bool m_listening = false;
    // A mission's activation effects run: moods changed by them settle nothing.
    bool m_activating = false;
};

}  // namespace club
