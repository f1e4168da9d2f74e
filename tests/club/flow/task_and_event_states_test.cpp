/*
 * Checks the states that spend the manager's time (team task, training and sponsor event) and the
 * tournament hub, all driven through the controller's state machine. Events go in by ManageEvent
 * or straight to the state machine, and frame() then advances the current state by a chosen number
 * of seconds. ScreenLog keeps what was shown and what is still open, so a test can tell a result
 * shown once from one shown again. The seconds of a countdown and the hours on the game clock are
 * separate: the clock jumps when a state finishes or is left, and each test checks at which of
 * these moments. The fixture starts every test in CEO_Idle at 10:00 on 10 January 2018.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/club_team_fixture.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "club/house/team_task_events.h"
#include "core/events/screen_events.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tactics.h"
#include "data/club/club_state_fixture.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/team_tasks.h"
#include "data/league/fixtures.h"

using club::CEOHistoryActionEvent;
using club::CEOLeaveTournamentEvent;
using club::CEOState_TeamTrain;
using club::CEOTrainTacticSelectedEvent;
using club::GameMode_CEOHistory;

using club::CEOForceGameOverScreenEvent;
using club::CEOQuestionGoToSponorEvent;
using club::CEOState_TeamEvent;
using club::CEOState_TeamTask;
using club::CEOState_TournamentIdle;
using club::GameMode_CEO;
using club::PlayerControllerCEO;
using club::ScreenTeamTaskInfoEvent;
using club::TeamTaskEvent;

using namespace club;

namespace {

// Screens as a set of open screen types, with how often each was shown.
class ScreenLog : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    // The set answers what is open now, while the list keeps every showing. Closing a screen takes
    // it out of the set only, so repeats can still be counted later.
    void showScreen(ui::GUIType guiType) override {
        open.insert(guiType);
        shown.push_back(guiType);
    }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    void showCEOAlert(const std::string& title, const std::string&, bool,
                      std::function<void(bool ok)>) override {
        // Keeps the title alone and drops the answer callback, so an alert raised in these tests
        // stays unanswered.
        alerts.push_back(title);
    }
    void fill(const core::ScreenRequest& request) override {
        // Each result request overwrites the one before, so these fields hold the last one
        // received; timesShown tells whether there were more.
        if (auto* result = request.as<core::TeamTaskResultRequest>()) taskResult = result->task;
        if (auto* training = request.as<core::TeamTrainingResultRequest>())
            trainingTactic = training->tactic;
    }
    int timesShown(ui::GUIType guiType) const {
        return static_cast<int>(std::count(shown.begin(), shown.end(), guiType));
    }
    std::set<ui::GUIType> open;
    std::vector<ui::GUIType> shown;
    std::vector<std::string> alerts;
    // What the result screens were last opened with.
    DB::CCeo_List_Team_TasksPtr taskResult;
    DB::CCeo_Tactics_QorPtr trainingTactic;
};

class FlowMode : public GameMode_CEO {
  public:
    // Replaces the club mode's own start-up with the search for managers; the fixture sets up the
    // data and the controller itself.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

class TaskAndEventStatesTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        screens = std::make_shared<ScreenLog>();
        installScreens(screens);
        // The tests rely on these numbers: 23 limits how late a task can start, and 10 is the
        // change in relation for accepting or refusing a sponsor event.
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_Daysleep_Time_punishment_End", "2"},
                           {"gb_Daysleep_Time_Wakeup", "8"},
                           {"gb_Daysleep_Time_Windows", "23"},
                           {"gb_sponsor_event_go", "10"}}));
        clock = startClockAt(0);
        at(10, 0);
        auto* object = engine::GameObject::create("GameMode");
        // Added before the mode, so that it is already there when the mode looks for its managers.
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        data->setSeasonActive(true);
        auto* mode = object->addComponent<FlowMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        startIn("CEO_Idle");
    }
    void TearDown() override { uninstallScreens(); }

    void at(int hour, int minute) {
        // The day is fixed and only the time varies, so minutesNow can be compared directly within
        // a test.
        clock->setCurrentDate(core::GameDate(2018, 1, 10, hour, minute));
    }
    // Minutes since midnight: 12:00 gives 720. The day is not included, so a jump past midnight
    // would look like a step back.
    int minutesNow() const {
        return clock->CurrentDate().hour() * 60 + clock->CurrentDate().minute();
    }
    void startIn(const std::string& state) {
        // Goes straight to the state machine, past the controller's event handling and the time
        // checks made there.
        controller->stateMachine()->ChangeState(state, core::StateChangeReason::ACTION, true);
    }
    std::string current() const { return controller->CurrentStateName(); }
    template <class State>
    State* state() {
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
    // Updates the state machine alone, not the whole runtime, so countdowns advance by exactly the
    // seconds given.
    void frame(float seconds) { controller->stateMachine()->OnUpdate(seconds); }

    std::shared_ptr<ScreenLog> screens;
    core::ScheduleManager* clock = nullptr;
    core::GameMode_DataManager* data = nullptr;
    PlayerControllerCEO* controller = nullptr;
};

TEST_F(TaskAndEventStatesTest, TaskInfoRefusedAtTheEndOfTheDayGoesBackToTheHub) {
    struct Case {
        int hour, minute;
        const char* state;
    };
    // Two hours from 22:30 run past 23:00, so the task is refused; from 20:00 they end at 22:00
    // and the info screen opens.
    for (const Case& c : std::vector<Case>{{22, 30, "CEO_Idle"}, {20, 0, "CEO_TeamTaskInfo"}}) {
        SCOPED_TRACE(c.hour);
        startIn("CEO_Idle");
        // Set after the return to the hub, so that nothing done on leaving the last state can
        // shift the hour under test.
        at(c.hour, c.minute);
        engine::LogCapture log;
        // Emptied for each case, because the check below compares the whole list. The log capture
        // is new in each round for the same reason.
        screens->alerts.clear();
        controller->ManageEvent(std::make_shared<ScreenTeamTaskInfoEvent>(nullptr));
        EXPECT_EQ(current(), c.state);
        bool refused = current() == std::string("CEO_Idle");
        EXPECT_EQ(log.contains(engine::LogLevel::Warning,
                               "CAN NOT EXECUTE TASK, MATCH OR NIGHT COMMING SOON!"),
                  refused);
        // A refusal is an ordinary answer to the player, so it is logged as a warning and must not
        // appear as an error.
        EXPECT_FALSE(log.contains(engine::LogLevel::Error, "CAN NOT EXECUTE TASK"));
        // The player is told why nothing starts.
        EXPECT_EQ(screens->alerts, refused ? std::vector<std::string>{"_ui_task_no_time_title"}
                                           : std::vector<std::string>{});
        EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TEAMTASK) > 0, !refused);
    }
}

TEST_F(TaskAndEventStatesTest, TaskCountdownShowsTheResultOnceAndExitJumpsTwoHours) {
    auto task = std::make_shared<DB::CCeo_List_Team_Tasks>();
    task->id = "team_rest";
    controller->ManageEvent(std::make_shared<TeamTaskEvent>(task));
    ASSERT_EQ(current(), "CEO_TeamTask");
    EXPECT_EQ(state<CEOState_TeamTask>()->teamTaskDB, task);
    EXPECT_TRUE(state<CEOState_TeamTask>()->Locked());
    frame(1.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TEAMTASK_RESULT), 0);
    // Overshoots the countdown, and the next call runs on after it has ended. The result must open
    // on the first of the two and not again on the second.
    frame(5.0f);  // longer than what is left
    frame(5.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TEAMTASK_RESULT), 1);
    EXPECT_EQ(screens->taskResult, task);
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TIME_LAPSE), 0u);
    // The clock still reads 10:00 while the result is open. The two hours are added when the
    // screen is closed and the state is left.
    EXPECT_EQ(minutesNow(), 10 * 60);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_EQ(minutesNow(), 12 * 60);
    EXPECT_TRUE(screens->open.count(ui::GUIType::CEO_TEAMTASK_RESULT) == 0);
}

TEST_F(TaskAndEventStatesTest, InterruptedOrReenteredTaskStillJumpsTheClock) {
    controller->ManageEvent(std::make_shared<TeamTaskEvent>(nullptr));
    // The second event leaves the running task and enters it anew. Leaving adds the two hours, so
    // the clock moves from 10:00 to 12:00 without a countdown having ended.
    controller->ManageEvent(std::make_shared<TeamTaskEvent>(nullptr));
    EXPECT_EQ(current(), "CEO_TeamTask");
    EXPECT_EQ(minutesNow(), 12 * 60);
    controller->ManageEvent(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_EQ(current(), "CEO_GameOver");
    // Being forced out adds another two hours, from 12:00 to 14:00. No frame has run, so the
    // result screen was never reached.
    EXPECT_EQ(minutesNow(), 14 * 60);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TEAMTASK_RESULT), 0);
}

TEST(SponsorEventMinutes, CeilingOfTheEventHoursInSinglePrecision) {
    // 9.6041667 is 14:30 on 10 January, the time the sponsor tests use. Three hours are 180
    // minutes, but adding them to a start held in single precision can land slightly above, and
    // rounding up then gives 181.
    for (float start : {0.0f, 9.6041667f, 100.25f}) {
        SCOPED_TRACE(start);
        int minutes = CEOState_TeamEvent::MinutesToAdd(start, 3);
        EXPECT_GE(minutes, 180);
        EXPECT_LE(minutes, 181);
    }
    // With no hours to add nothing is rounded up: the result is exactly 0.
    EXPECT_EQ(CEOState_TeamEvent::MinutesToAdd(0.0f, 0), 0);
}

class SponsorEventStateTest : public TaskAndEventStatesTest {
  protected:
    void SetUp() override {
        TaskAndEventStatesTest::SetUp();
        load(tableSection(
            "Ceo_List_Sponsors_Events",
            {"id", "locale", "duration", "cost", "energy", "concentration", "mood", "followers_min",
             "followers_max", "hype", "weight", "start_hour_min", "start_hour_max"},
            {{"4", "ev", "3", "1000", "5", "0", "0", "1", "2", "0", "1", "9", "18"}}));
        // Replaces the 10:00 set by the base fixture. The three-hour event then ends at about
        // 17:30, on the same day.
        at(14, 30);
        sponsorEvent = std::make_shared<DB::CCeo_Sponsor_Event>();
        // Links the event to the row with id 4 loaded above, which gives its duration of 3 hours.
        sponsorEvent->id_event = 4;
        sponsor = std::make_shared<DB::CCeo_Sponsor_State>();
        // Starts in the middle, so that a change of 10 shows clearly either way: 40 after a
        // refusal, 60 after going.
        sponsor->team_relation = 50;
    }
    void answer(bool yes) {
        controller->ManageEvent(
            std::make_shared<CEOQuestionGoToSponorEvent>(yes, sponsorEvent, sponsor));
    }
    DB::CCeo_Sponsor_EventPtr sponsorEvent;
    DB::CCeo_Sponsor_StatePtr sponsor;
};

TEST_F(SponsorEventStateTest, RefusalCostsRelationAndNoTime) {
    answer(false);
    ASSERT_EQ(current(), "CEO_TeamEvent");
    EXPECT_TRUE(sponsorEvent->processed);
    // A refusal takes effect on entry, before any frame: the relation drops from 50 to 40 and the
    // result opens without a time lapse.
    EXPECT_FLOAT_EQ(sponsorEvent->team_relation_change, -10.0f);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 40.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TIME_LAPSE), 0);
    // Longer than the time lapse of an accepted event, to show that after a refusal no later frame
    // adds hours.
    frame(10.0f);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
}

TEST_F(SponsorEventStateTest, AttendanceJumpsTheEventHoursAfterTheTimeLapse) {
    answer(true);
    ASSERT_EQ(current(), "CEO_TeamEvent");
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TIME_LAPSE), 1);
    // Going is rewarded only when the event is over, so the relation is still 50 while the time
    // lapse runs.
    EXPECT_FLOAT_EQ(sponsor->team_relation, 50.0f);
    frame(2.0f);
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
    // The lapse ends between two and four seconds after entry. Clock, relation and result screen
    // all change on this update.
    frame(2.0f);
    int jump = state<CEOState_TeamEvent>()->minutesToAdd;
    // Either value is right, because of the rounding up of the event's minutes; the clock check
    // below uses the value the state worked out.
    EXPECT_TRUE(jump == 180 || jump == 181) << jump;
    EXPECT_EQ(minutesNow(), 14 * 60 + 30 + jump);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 60.0f);
    EXPECT_FLOAT_EQ(sponsorEvent->team_relation_change, 10.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
    // One more update after the end must not show the result a second time.
    frame(5.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
}

TEST_F(SponsorEventStateTest, InterruptedAttendanceAppliesNothing) {
    answer(true);
    controller->ManageEvent(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_EQ(current(), "CEO_GameOver");
    // The event counts as processed from the moment it is answered, while relation and time are
    // applied only at the end of the lapse. Unlike a team task, an event cut short therefore adds
    // no hours.
    EXPECT_TRUE(sponsorEvent->processed);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 50.0f);
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
}

TEST_F(TaskAndEventStatesTest, TournamentHubPlaysTheAfterMatchStepOnceThenShowsTheOverview) {
    // The id is static and outlives the state object. The first entry uses it up and resets it to
    // -1, so the second entry has no match left to follow up.
    CEOState_TournamentIdle::lastMatchId = 17;
    startIn("CEO_TournamentIdle");
    EXPECT_EQ(CEOState_TournamentIdle::lastMatchId, -1);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_COMPETITION_HUD), 1);
    startIn("CEO_Idle");
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_COMPETITION_HUD), 0u);
    startIn("CEO_TournamentIdle");
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_COMPETITION_HUD), 2);
    // Put into the set directly, so the pause screen is open without being counted as shown. The
    // close event below has to remove it.
    screens->open.insert(ui::GUIType::PAUSE);
    controller->stateMachine()->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(screens->open.count(ui::GUIType::PAUSE), 0u);
}

TEST_F(TaskAndEventStatesTest, ATaskOrTrainingMustEndBeforeTheNextMatch) {
    struct Case {
        int matchHour, matchMinute;
        bool fits;
    };
    // A task started at 10:00 ends at 12:00. A match at 11:30 falls inside it, so both are
    // refused; one at 12:30 leaves half an hour to spare.
    for (const Case& c : std::vector<Case>{{11, 30, false}, {12, 30, true}}) {
        SCOPED_TRACE(c.matchHour * 60 + c.matchMinute);
        startIn("CEO_Idle");
        at(10, 0);
        float match = core::ScheduleManager::GetDateToTime(
            core::GameDate(2018, 1, 10, c.matchHour, c.matchMinute));
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
             tableSection("kyn_league_match_data",
                          {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                          {{"1", "1", "5", "6", "0", std::to_string(match)}}));

        controller->ManageEvent(std::make_shared<ScreenTeamTaskInfoEvent>(nullptr));
        EXPECT_EQ(current(), c.fits ? "CEO_TeamTaskInfo" : "CEO_Idle");
        // Back to the hub for the training check. The info screen must not have cost any time:
        // from 12:00, a two-hour training would run past the match at 12:30.
        startIn("CEO_Idle");
        // Called directly instead of through ManageEvent, because its return value says whether
        // the training was started.
        EXPECT_EQ(controller->ExecuteTeamTrain(std::make_shared<CEOTrainTacticSelectedEvent>()),
                  c.fits);
        EXPECT_EQ(current(), c.fits ? "CEO_TeamTrain" : "CEO_Idle");
    }
}

TEST_F(TaskAndEventStatesTest, TrainingSendsEachMemberItsHeroThenShowsTheResultOnce) {
    auto tactic = std::make_shared<DB::CCeo_Tactics_Qor>();
    tactic->id = 3;
    std::vector<DB::CCeo_List_HeroesPtr> heroes;
    std::vector<RecordingMember*> members;
    for (int i = 0; i < 3; ++i) {
        heroes.push_back(std::make_shared<DB::CCeo_List_Heroes>());
        heroes.back()->id = 10 + i;
        members.push_back(engine::GameObject::create("Member")->addComponent<RecordingMember>());
    }
    // The third member has no hero picked and is left out.
    heroes.pop_back();
    // The members are copied into a new vector because a vector of derived pointers does not
    // convert to one of base pointers.
    controller->ManageEvent(std::make_shared<CEOTrainTacticSelectedEvent>(
        tactic, heroes, std::vector<house::CEOTeamMember*>(members.begin(), members.end())));
    ASSERT_EQ(current(), "CEO_TeamTrain");
    EXPECT_TRUE(state<CEOState_TeamTrain>()->Locked());
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(members[i]->events.size(), 1u) << i;
        // The cast gives null for an event of another type, so the next check covers the kind of
        // event before its fields are read.
        auto train = std::dynamic_pointer_cast<house::TMTrainTacticEvent>(members[i]->events[0]);
        ASSERT_NE(train, nullptr);
        EXPECT_EQ(train->tactic, tactic);
        EXPECT_EQ(train->hero->id, 10 + i);
    }
    EXPECT_TRUE(members[2]->events.empty());
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TIME_LAPSE), 1u);

    frame(2.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TEAM_TRAINING_RESULT), 0);
    // Ends the countdown, and the update after it checks that the result is not opened again.
    frame(5.0f);
    frame(5.0f);
    EXPECT_EQ(screens->timesShown(ui::GUIType::CEO_TEAM_TRAINING_RESULT), 1);
    EXPECT_EQ(screens->trainingTactic, tactic);
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TIME_LAPSE), 0u);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_EQ(minutesNow(), 12 * 60);
    EXPECT_EQ(screens->open.count(ui::GUIType::CEO_TEAM_TRAINING_RESULT), 0u);
}

TEST_F(TaskAndEventStatesTest, LeavingTheVenueGoesHomeOnToTheNextStageOrNowhere) {
    struct Case {
        const char* name;
        int nextLeague;  // 0: no next match
        bool storyTrip;
        core::SceneType scene;
        int competition;  // -1: cleared
        int storyActions;
    };
    const std::vector<Case> cases = {
        {"knocked out on the story trip", 0, true, core::SceneType::HOUSE_CEO_1, -1, 1},
        {"next match in another competition", 3, false, core::SceneType::HOUSE_CEO_1, -1, 0},
        {"next stage of the same competition", 2, false, core::SceneType::CEO_TOURNAMENT, 2, 0},
        {"still in the same stage", 1, false, core::SceneType::NONE, 1, 0},
    };
    // Added once and shared by all cases, which is why its missions are cleared at the start of
    // each round.
    auto* story = data->gameObject().addComponent<GameMode_CEOHistory>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DB::DAO::kyn_league_match_data->clear();
        // Forgets the scene requested in the last case. Without this, the case that expects NONE
        // would still see the tournament scene.
        core::SceneLoader::resetForTesting();
        story->activeMissions.clear();
        if (c.storyTrip) {
            auto definition = std::make_shared<DB::CCeo_List_Missions>();
            definition->id = "GO_TO_TOURNAMENT";
            auto progress = std::make_shared<DB::CCeo_Missions>();
            progress->id_mission = "GO_TO_TOURNAMENT";
            story->activeMissions.push_back(
                std::make_shared<club::CEOCurrentMission>(definition, progress));
        }
        float now = clock->GetTime();
        // The match just played: decided, and 0.2 days, or 4.8 hours, before now.
        std::vector<std::vector<std::string>> matches = {
            {"1", "1", "5", "6", "5", std::to_string(now - 0.2f)}};
        // The next match is one day ahead and has no winner yet. Its league decides where leaving
        // leads: 1 is the current stage, 2 the next stage of the same competition and 3 another
        // competition.
        if (c.nextLeague != 0)
            matches.push_back(
                {"2", std::to_string(c.nextLeague), "5", "7", "0", std::to_string(now + 1)});
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
             tableSection(
                 "kyn_league_data", {"id", "type"},
                 {{"1", "OstrelQualifiers"}, {"2", "OstrelLeague"}, {"3", "HalvrenLeague"}}) +
             // The story's trip: its matches count only once the leagues are open.
             tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "LEAGUES"}}) +
             tableSection("kyn_league_match_data",
                          {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                          matches));
        // Every case starts in competition 1. Staying in the stage keeps it, moving on sets 2, and
        // going home clears it to -1.
        data->setCurrentCompetitionId(1);
        startIn("CEO_TournamentIdle");
        // Created after the hub is entered, so it records only what leaving the venue sends.
        EventRecorder<CEOHistoryActionEvent> actions;

        controller->stateMachine()->ManageEvent(std::make_shared<CEOLeaveTournamentEvent>());

        EXPECT_EQ(core::SceneLoader::LoadingScene(), c.scene);
        EXPECT_EQ(data->getCurrentCompetitionId(), c.competition);
        // Must stop the test on a mismatch, because the check below reads the first recorded
        // event.
        ASSERT_EQ(static_cast<int>(actions.events.size()), c.storyActions);
        if (c.storyActions > 0) {
            EXPECT_EQ(actions.events[0].objective, DB::CEOMissionObjective::EVENT_GO_TOURNAMENT);
        }
    }
}

}  // namespace
