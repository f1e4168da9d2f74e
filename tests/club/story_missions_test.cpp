/*
 * Follows missions from their start to their completion on a small catalog. A test activates a
 * mission or sends a trigger, then sends actions as events; the story adds them to the objective
 * counters, completes the mission, and completion in turn starts the missions that name it as
 * their trigger. The results are read from the active list, the saved rows, the recorded events
 * and the ports through which other modules ask about the story. The catalog has to be loaded
 * before the start-up runs, which the fixture does for the tests built on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/flow/ceo_people_waiting_event.h"
#include "club/story_fixture.h"
#include "core/ports/core_ports.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/ceo_history_events.h"
#include "data/ports/club_story_port.h"
#include "input/input_event_manager.h"

using club::GameMode_CEOHistory;

namespace {

using Objective = DB::CEOMissionObjective;

// Missions with the EVENT trigger stay idle after the start-up until a test activates them or
// sends their trigger. Those with COMPLETE_MISSION start when the mission named in their trigger
// value completes, so changing a trigger value here alters the chains that the tests expect.
class StoryMissionsTest : public StoryTest {
  protected:
    void SetUp() override {
        StoryTest::SetUp();
        missions({
            {.id = "TASK_OPEN_STRATEGY", .objectives = {{"EVENT_OPEN_STRATEGY", "1"}}},
            {.id = "REACH_FOLLOWERS_1", .objectives = {{"REACH_FOLLOWERS", "1000"}}},
            {.id = "TASK_SCOUTING",
             .objectives = {{"EVENT_PRESSET_SCOUTING", "1"}, {"EVENT_PRESSET_SCOUTING", "3"}}},
            {.id = "MATCH_END", .objectives = {{"EVENT_FINISH_MATCH", "1"}}},
            // The parent is listed before its sub-missions; they still start first.
            {.id = "FIRST_TOURNAMENT",
             .type = "MISSION",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "MATCH_END",
             .objectives = {{"COMPLETE_MISSION", "WIN_MATCHES_1"},
                            {"COMPLETE_MISSION", "REACH_CASH_1"}}},
            {.id = "WIN_MATCHES_1",
             .type = "SUB_MISSION",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "MATCH_END",
             .objectives = {{"WIN_MATCHES", "1"}}},
            {.id = "REACH_CASH_1",
             .type = "SUB_MISSION",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "MATCH_END",
             .objectives = {{"REACH_CASH", "500"}}},
            {.id = "TASK_SCOUTING_3",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "FIRST_TOURNAMENT",
             .objectives = {{"EVENT_PRESSET_SCOUTING", "1"}}},
            {.id = "TASK_DIETS_POPUP", .objectives = {{"EVENT_BUTTON_DIETS_SELECTED", "1"}}},
            {.id = "TASK_DIETS_MISSION", .objectives = {{"EVENT_BUTTON_DIETS_CHANGED", "1"}}},
            {.id = "TASK_REST", .objectives = {{"EVENT_PRESSET_REST", "1"}}, .blocking = true},
            {.id = "TASK_SPECIAL_CHARACTER_1", .objectives = {{"EVENT_SPECIAL_CHARACTER_1", "1"}}},
            // The angry gamer's story: the office call, the meeting, the solution, the end.
            {.id = "RESOLVE_ANGRY", .objectives = {{"EVENT_START_MEETING", "1"}}},
            {.id = "RESOLVE_ANGRY_2",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "RESOLVE_ANGRY",
             .objectives = {{"EVENT_MEETING_DONE", "1"}}},
            {.id = "RESOLVE_ANGRY_3",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "RESOLVE_ANGRY_2",
             .objectives = {{"EVENT_CONFLICT_RESOLVED", "1"}}},
            {.id = "ANGRY_RESOLVED",
             .triggerType = "COMPLETE_MISSION",
             .triggerValue = "RESOLVE_ANGRY_3"},
        });
        // Comes after the catalog is loaded, so the start-up already sees these missions. No
        // progress is saved yet, and the active list begins empty.
        startStory();
    }
};

TEST_F(StoryMissionsTest, ActionsFillTheFirstSlotThatHasNotReachedItsTarget) {
    struct Step {
        Objective objective;
        float amount;
        bool increment;
        float amount1, amount2;
        bool completed;
    };
    struct Case {
        const char* mission;
        std::vector<Step> steps;
    };
    // One event goes to one slot. Scouting has the targets 1 and 3: the first event fills slot 1,
    // and the next three take slot 2 from 0 to 3, so four events complete it. A value that
    // overshoots is stored as it came: 1234 followers against a target of 1000 stay 1234.
    const std::vector<Case> cases = {
        {"TASK_OPEN_STRATEGY",
         {{Objective::EVENT_OPEN_STRATEGY, 0, true, 1, 0, true},
          // Completed and gone from the list: a second event changes nothing.
          {Objective::EVENT_OPEN_STRATEGY, 0, true, 1, 0, true}}},
        {"REACH_FOLLOWERS_1",
         {{Objective::REACH_FOLLOWERS, 800, false, 800, 0, false},
          {Objective::REACH_FOLLOWERS, 1234, false, 1234, 0, true}}},
        {"TASK_SCOUTING",
         {{Objective::EVENT_PRESSET_SCOUTING, 0, true, 1, 0, false},
          {Objective::EVENT_PRESSET_SCOUTING, 0, true, 1, 1, false},
          {Objective::EVENT_PRESSET_SCOUTING, 0, true, 1, 2, false},
          {Objective::EVENT_PRESSET_SCOUTING, 0, true, 1, 3, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        activate(c.mission);
        // The catalog name must also be an enumerator, or there would be no value to dereference
        // here.
        auto mission = *parseEnum<DB::CEOMissions>(c.mission);
        for (const Step& step : c.steps) {
            act(step.objective, step.amount, step.increment);
            auto row = progress(c.mission);
            EXPECT_FLOAT_EQ(row->amount1, step.amount1);
            EXPECT_FLOAT_EQ(row->amount2, step.amount2);
            EXPECT_EQ(row->completed, step.completed);
            // A finished mission counts as collected at once; no further step is needed to close
            // its row.
            EXPECT_EQ(row->collected, step.completed);
            EXPECT_EQ(history->isInProgress(mission), !step.completed);
        }
    }
    EXPECT_TRUE(activeNames().empty());
}

TEST_F(StoryMissionsTest, ASubMissionCompletesItsParentAndThenTheParentsSuccessorsStart) {
    // Created before the first activation, because the start of MATCH_END is one of the five
    // counted at the end.
    EventRecorder<club::CEONewMissionActiveEvent> started;
    activate("MATCH_END");
    act(Objective::EVENT_FINISH_MATCH, 0);
    // One completion starts three missions. The parent comes last, so its two sub-missions are
    // already running when it begins to wait for them.
    EXPECT_EQ(activeNames(),
              (std::vector<std::string>{"WIN_MATCHES_1", "REACH_CASH_1", "FIRST_TOURNAMENT"}));
    // Sub-missions do not show as missions of their own.
    ASSERT_EQ(history->getActiveMissions().size(), 1u);
    EXPECT_TRUE(GameMode_CEOHistory::IsMissionActive(DB::CEOMissions::FIRST_TOURNAMENT));
    EXPECT_FALSE(GameMode_CEOHistory::IsMissionActive(DB::CEOMissions::WIN_MATCHES_1));

    // 600 passes the target of 500 and completes REACH_CASH_1, but the parent stays open until
    // WIN_MATCHES_1 is done as well.
    act(Objective::REACH_CASH, 600, false);
    EXPECT_TRUE(history->isInProgress(DB::CEOMissions::FIRST_TOURNAMENT));
    // Cleared so that the list shows the next action alone. That one win completes the
    // sub-mission, which fills the parent's last objective, so the two names arrive in this order
    // within a single call.
    analytics.clear();
    act(Objective::WIN_MATCHES, 0);
    EXPECT_EQ(analytics,
              (std::vector<std::string>{"History:WIN_MATCHES_1", "History:FIRST_TOURNAMENT"}));
    EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::FIRST_TOURNAMENT));
    EXPECT_EQ(activeNames(), std::vector<std::string>{"TASK_SCOUTING_3"});
    // The five are MATCH_END, the two sub-missions, FIRST_TOURNAMENT and TASK_SCOUTING_3.
    EXPECT_EQ(started.events.size(), 5u);
}

TEST_F(StoryMissionsTest, AStartedMissionIsNotStartedAgain) {
    activate("TASK_SCOUTING");
    activate("TASK_SCOUTING");
    EXPECT_EQ(activeNames(), std::vector<std::string>{"TASK_SCOUTING"});
    // Neither the active list nor the table may gain a second entry, or one event would have two
    // counters for the same mission.
    EXPECT_EQ(DB::DAO::Ceo_Missions->count(), 1u);
    // A trigger for a mission that already has a row does nothing either.
    core::GameMode_EventManager::TriggerEvent(
        club::CEOMissionTriggerEvent(DB::CEOMissions::TASK_SCOUTING));
    EXPECT_EQ(activeNames().size(), 1u);
}

TEST_F(StoryMissionsTest, TheDietMissionsNeverStartAndASavedOneCompletesAtLoad) {
    activate("TASK_DIETS_POPUP");
    activate("TASK_DIETS_MISSION");
    EXPECT_TRUE(activeNames().empty());
    // Not even a progress row is left behind, so the refused missions cannot come back through a
    // later load.
    EXPECT_EQ(DB::DAO::Ceo_Missions->count(), 0u);

    auto saved = std::make_shared<DB::CCeo_Missions>();
    saved->id_mission = "TASK_DIETS_MISSION";
    DB::DAO::Ceo_Missions->save(saved, true);
    auto other = std::make_shared<DB::CCeo_Missions>();
    other->id_mission = "TASK_SCOUTING";
    DB::DAO::Ceo_Missions->save(other, true);
    // Rebuilds the active list from the saved rows: the diet row is closed on the way, while the
    // scouting row is taken up again.
    history->prepareActiveMissions();
    // The table holds the very object saved above, so the change shows here without a new lookup.
    EXPECT_TRUE(saved->completed);
    EXPECT_TRUE(saved->collected);
    EXPECT_EQ(activeNames(), std::vector<std::string>{"TASK_SCOUTING"});
}

TEST_F(StoryMissionsTest, NothingIsInProgressBeforeTheStartUp) {
    auto saved = std::make_shared<DB::CCeo_Missions>();
    saved->id_mission = "TASK_SCOUTING";
    DB::DAO::Ceo_Missions->save(saved, true);
    // A second component whose Init has not run. The row for the mission is in the table, so the
    // answer false shows that a saved row alone does not put a mission in progress.
    auto* fresh = engine::GameObject::create("Other")->addComponent<GameMode_CEOHistory>();
    EXPECT_FALSE(fresh->isInProgress(DB::CEOMissions::TASK_SCOUTING));
}

TEST_F(StoryMissionsTest, CountingStopsWhileATutorialHoldsIt) {
    activate("TASK_SCOUTING");
    // While counting is off an action is lost, not kept for later: two events are sent in this
    // test, one on each side of the release, and the counter ends at 1.
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionEnablerEvent(false));
    act(Objective::EVENT_PRESSET_SCOUTING, 0);
    EXPECT_FLOAT_EQ(progress("TASK_SCOUTING")->amount1, 0);
    core::GameMode_EventManager::TriggerEvent(club::CEOMissionEnablerEvent(true));
    act(Objective::EVENT_PRESSET_SCOUTING, 0);
    EXPECT_FLOAT_EQ(progress("TASK_SCOUTING")->amount1, 1);
}

TEST_F(StoryMissionsTest, ABlockingMissionHoldsTheClockAndSavingUntilItCompletes) {
    auto* clock = startClockAt(1);
    // Counting is switched on first, so that the false after the activation can come from the
    // blocking mission alone.
    clock->CEOHistoryCountTime();
    activate("TASK_REST");
    EXPECT_FALSE(clock->isCeoHistoryCountingTime());
    EXPECT_TRUE(base::port<core::ClubStatePort>().missionBlocksTime());
    // Completing the mission lifts the hold by itself; nothing else here restarts the clock.
    act(Objective::EVENT_PRESSET_REST, 0);
    EXPECT_TRUE(clock->isCeoHistoryCountingTime());
    EXPECT_FALSE(base::port<core::ClubStatePort>().missionBlocksTime());
    EXPECT_TRUE(base::port<core::ClubStatePort>().isMissionCompleted("TASK_REST"));
    EXPECT_FALSE(base::port<core::ClubStatePort>().isMissionCompleted("TASK_SCOUTING"));
}

TEST_F(StoryMissionsTest, TimeEntriesAndTriggersStartTheirMissions) {
    core::CalendarEvent due;
    due.calendarDates.push_back(std::make_shared<core::CalendarDate>(
        core::GameDate::startDate(), core::CalendarDateType::CEO_MISSION_TIME_TRIGGER,
        "TASK_SCOUTING"));
    // Carries a mission name as well but has another type, so TASK_REST must not start: the type
    // decides, not the text.
    due.calendarDates.push_back(std::make_shared<core::CalendarDate>(
        core::GameDate::startDate(), core::CalendarDateType::CEO_SPONSOR_EVENT, "TASK_REST"));
    core::GameMode_EventManager::TriggerEvent(due);
    // The second way in, which names the mission directly and needs no calendar entry.
    core::GameMode_EventManager::TriggerEvent(
        club::CEOMissionTriggerEvent(DB::CEOMissions::TASK_OPEN_STRATEGY));
    EXPECT_EQ(activeNames(), (std::vector<std::string>{"TASK_SCOUTING", "TASK_OPEN_STRATEGY"}));
}

TEST_F(StoryMissionsTest, ADelayedObjectiveCountsAfterItsWait) {
    activate("TASK_SCOUTING");
    // The wait is one second of engine time. A single frame is too short for it, while the eight
    // that follow are enough, so the test checks both sides of the delay.
    history->CompleteAfterWait(Objective::EVENT_PRESSET_SCOUTING, 1.0f);
    engine::Runtime::get().frame();
    EXPECT_FLOAT_EQ(progress("TASK_SCOUTING")->amount1, 0);
    for (int i = 0; i < 8; ++i)
        engine::Runtime::get().frame();
    EXPECT_FLOAT_EQ(progress("TASK_SCOUTING")->amount1, 1);
}

TEST_F(StoryMissionsTest, TheVisitorMissionSendsTheFlowToTheDoor) {
    // Set on the mode before the activation, because the event is sent to the player during that
    // call.
    auto* player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
    mode->setPlayer(player);
    activate("TASK_SPECIAL_CHARACTER_1");
    ASSERT_EQ(player->events.size(), 1u);
    auto* door = dynamic_cast<club::CEOPeopleWaitingOutsideEvent*>(player->events[0].get());
    // The cast gives null for another kind of event, and the assertion then stops the test before
    // the type is read.
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->type, core::CEOPeopleWaitingType::SPECIAL_CHARACTERS);
}

// However the angry gamer is answered, by a call to the office or by a solution from his
// pop-up at any step, no step of his story stays open waiting for what has passed.
TEST_F(StoryMissionsTest, TheAngryGamersStoryEndsHoweverHeIsAnswered) {
    struct Case {
        const char* way;
        std::vector<Objective> actions;
    };
    // The second and third ways skip steps. In the second the solution arrives while RESOLVE_ANGRY
    // still waits for a meeting, and in the third while RESOLVE_ANGRY_2 waits for the meeting's
    // end; in both, the steps passed over have to be completed too.
    const std::vector<Case> cases{
        {"called to the office, the meeting held, a solution chosen",
         {Objective::EVENT_START_MEETING, Objective::EVENT_MEETING_DONE,
          Objective::EVENT_CONFLICT_RESOLVED}},
        {"a solution from his pop-up before any call", {Objective::EVENT_CONFLICT_RESOLVED}},
        {"called to the office, then a solution from his pop-up",
         {Objective::EVENT_START_MEETING, Objective::EVENT_CONFLICT_RESOLVED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Emptying the table and rebuilding the active list from it removes ANGRY_RESOLVED, which
        // the previous way left active. Without this the next way would begin in a finished story.
        DB::DAO::Ceo_Missions->clear();
        history->prepareActiveMissions();
        activate("RESOLVE_ANGRY");
        for (Objective action : c.actions)
            act(action, 0);
        for (DB::CEOMissions step :
             {DB::CEOMissions::RESOLVE_ANGRY, DB::CEOMissions::RESOLVE_ANGRY_2,
              DB::CEOMissions::RESOLVE_ANGRY_3})
            EXPECT_TRUE(GameMode_CEOHistory::isMissionCompleted(step)) << enumName(step);
        // The closing mission has no objectives, so no action completes it and it stays in the
        // list.
        EXPECT_EQ(activeNames(), std::vector<std::string>{"ANGRY_RESOLVED"});
    }
}

TEST_F(StoryMissionsTest, TheClubTeamReachesTheStoryThroughItsPort) {
    activate("TASK_SCOUTING");
    // The port takes missions and objectives by name instead of by enum, which makes an unknown
    // name possible; it answers false.
    club::ClubStoryPort& story = club::clubStoryPort();
    EXPECT_TRUE(story.isInProgress("TASK_SCOUTING"));
    EXPECT_FALSE(story.isInProgress("TASK_REST"));
    EXPECT_FALSE(story.isInProgress("NO_SUCH_MISSION"));
    // Reaches the same counter as an action sent as an event: one count in the first slot.
    story.historyAction("EVENT_PRESSET_SCOUTING", 1, true, false);
    EXPECT_FLOAT_EQ(progress("TASK_SCOUTING")->amount1, 1);
    // Has to listen before the call, since the port passes the block on as an event and returns
    // nothing.
    EventRecorder<club::CEOHistoryBlockTasksEvent> blocks;
    story.blockTasks(club::CEOTimerTask::TeamRest);
    ASSERT_EQ(blocks.events.size(), 1u);
    EXPECT_EQ(blocks.events[0].blockedTask, club::CEOTimerTask::TeamRest);
}

// Needs no story fixture, because the text methods are static and depend on the device state and
// the amount alone.
TEST(StoryTexts, ObjectiveTextsFollowTheDeviceInUse) {
    struct Case {
        bool gamepad;
        Objective objective;
        const char* text;
    };
    // No objective has a gamepad text: the pad reads the plain one, touch the camera's own.
    for (const Case& c :
         {Case{false, Objective::MOVE_CAMERA, "Drag to move the camera around the house"},
          Case{true, Objective::MOVE_CAMERA, "Move the camera around the house"},
          Case{false, Objective::REACH_FOLLOWERS, "Reach 500 followers"},
          Case{true, Objective::REACH_FOLLOWERS, "Reach 500 followers"}}) {
        SCOPED_TRACE(c.text);
        // The device is set in both places before the text is asked for, so a case does not
        // inherit the state of the one before it. The amount 500 appears in the follower text,
        // while the camera text has no number.
        input::InputEventManager::SetGamePadControlled(c.gamepad);
        input::InputEventManager::Instance()->UpdateInputDeviceControlled(c.gamepad);
        EXPECT_EQ(GameMode_CEOHistory::getObjectiveText(c.objective, 500), c.text);
    }
    EXPECT_EQ(GameMode_CEOHistory::getMissionTitle(DB::CEOMissions::TASK_SCOUTING),
              "Scout the rival");
}

}  // namespace
