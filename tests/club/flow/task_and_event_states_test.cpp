#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/flow/ceo_flow_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "core/events/screen_events.h"
#include "data/club/club_state_fixture.h"
#include "data/club/sponsor_state.h"

using club::CEOForceGameOverScreenEvent;
using club::CEOQuestionGoToSponorEvent;
using club::CEOState_TeamEvent;
using club::CEOState_TeamTask;
using club::CEOState_TournamentIdle;
using club::GameMode_CEO;
using club::NotBuiltFlowPort;
using club::PlayerControllerCEO;
using club::ScreenTeamTaskInfoEvent;
using club::TeamTaskEvent;
using club::installFlowPort;

using namespace club;

namespace {

// Screens as a set of open screen types, with how often each was shown.
class ScreenLog : public NotBuiltFlowPort {
  public:
    bool isScreenOpen(GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(GUIType guiType) override {
        open.insert(guiType);
        shown.push_back(guiType);
    }
    void closeScreen(GUIType guiType) override { open.erase(guiType); }
    int timesShown(GUIType guiType) const {
        return static_cast<int>(std::count(shown.begin(), shown.end(), guiType));
    }
    std::set<GUIType> open;
    std::vector<GUIType> shown;
};

class FlowMode : public GameMode_CEO {
  public:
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
        installFlowPort(screens);
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_Daysleep_Time_punishment_End", "2"},
                           {"gb_Daysleep_Time_Wakeup", "8"},
                           {"gb_Daysleep_Time_Windows", "23"},
                           {"gb_sponsor_event_go", "10"}}));
        clock = startClockAt(0);
        at(10, 0);
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        data->setSeasonActive(true);
        auto* mode = object->addComponent<FlowMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        startIn("CEO_Idle");
    }
    void TearDown() override { installFlowPort(nullptr); }

    void at(int hour, int minute) {
        clock->setCurrentDate(core::GameDate(2018, 1, 10, hour, minute));
    }
    int minutesNow() const {
        return clock->CurrentDate().hour() * 60 + clock->CurrentDate().minute();
    }
    void startIn(const std::string& state) {
        controller->stateMachine()->ChangeState(state, core::StateChangeReason::ACTION, true);
    }
    std::string current() const { return controller->CurrentStateName(); }
    template <class State>
    State* state() {
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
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
    for (const Case& c : std::vector<Case>{{22, 30, "CEO_Idle"}, {20, 0, "CEO_TeamTaskInfo"}}) {
        SCOPED_TRACE(c.hour);
        startIn("CEO_Idle");
        at(c.hour, c.minute);
        engine::LogCapture log;
        controller->ManageEvent(std::make_shared<ScreenTeamTaskInfoEvent>(nullptr));
        EXPECT_EQ(current(), c.state);
        bool refused = current() == std::string("CEO_Idle");
        EXPECT_EQ(log.contains(engine::LogLevel::Error,
                               "CAN NOT EXECUTE TASK, MATCH OR NIGHT COMMING SOON!"),
                  refused);
        EXPECT_EQ(screens->open.count(GUIType::CEO_TEAMTASK) > 0, !refused);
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
    EXPECT_EQ(screens->timesShown(GUIType::CEO_TEAMTASK_RESULT), 0);
    frame(5.0f);  // longer than what is left
    frame(5.0f);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_TEAMTASK_RESULT), 1);
    EXPECT_EQ(screens->open.count(GUIType::CEO_TIME_LAPSE), 0u);
    EXPECT_EQ(minutesNow(), 10 * 60);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_EQ(minutesNow(), 12 * 60);
    EXPECT_TRUE(screens->open.count(GUIType::CEO_TEAMTASK_RESULT) == 0);
}

TEST_F(TaskAndEventStatesTest, InterruptedOrReenteredTaskStillJumpsTheClock) {
    controller->ManageEvent(std::make_shared<TeamTaskEvent>(nullptr));
    controller->ManageEvent(std::make_shared<TeamTaskEvent>(nullptr));
    EXPECT_EQ(current(), "CEO_TeamTask");
    EXPECT_EQ(minutesNow(), 12 * 60);
    controller->ManageEvent(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_EQ(current(), "CEO_GameOver");
    EXPECT_EQ(minutesNow(), 14 * 60);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_TEAMTASK_RESULT), 0);
}

TEST(SponsorEventMinutes, CeilingOfTheEventHoursInSinglePrecision) {
    for (float start : {0.0f, 9.6041667f, 100.25f}) {
        SCOPED_TRACE(start);
        int minutes = CEOState_TeamEvent::MinutesToAdd(start, 3);
        EXPECT_GE(minutes, 180);
        EXPECT_LE(minutes, 181);
    }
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
        at(14, 30);
        sponsorEvent = std::make_shared<DB::CCeo_Sponsor_Event>();
        sponsorEvent->id_event = 4;
        sponsor = std::make_shared<DB::CCeo_Sponsor_State>();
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
    EXPECT_FLOAT_EQ(sponsorEvent->team_relation_change, -10.0f);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 40.0f);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_TIME_LAPSE), 0);
    frame(10.0f);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
}

TEST_F(SponsorEventStateTest, AttendanceJumpsTheEventHoursAfterTheTimeLapse) {
    answer(true);
    ASSERT_EQ(current(), "CEO_TeamEvent");
    EXPECT_EQ(screens->timesShown(GUIType::CEO_TIME_LAPSE), 1);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 50.0f);
    frame(2.0f);
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
    frame(2.0f);
    int jump = state<CEOState_TeamEvent>()->minutesToAdd;
    EXPECT_TRUE(jump == 180 || jump == 181) << jump;
    EXPECT_EQ(minutesNow(), 14 * 60 + 30 + jump);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 60.0f);
    EXPECT_FLOAT_EQ(sponsorEvent->team_relation_change, 10.0f);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
    frame(5.0f);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_SPONSOR_EVENT_RESULT), 1);
}

TEST_F(SponsorEventStateTest, InterruptedAttendanceAppliesNothing) {
    answer(true);
    controller->ManageEvent(std::make_shared<CEOForceGameOverScreenEvent>());
    EXPECT_EQ(current(), "CEO_GameOver");
    EXPECT_TRUE(sponsorEvent->processed);
    EXPECT_FLOAT_EQ(sponsor->team_relation, 50.0f);
    EXPECT_EQ(minutesNow(), 14 * 60 + 30);
}

TEST_F(TaskAndEventStatesTest, TournamentHubPlaysTheAfterMatchStepOnceThenShowsTheOverview) {
    CEOState_TournamentIdle::lastMatchId = 17;
    startIn("CEO_TournamentIdle");
    EXPECT_EQ(CEOState_TournamentIdle::lastMatchId, -1);
    EXPECT_EQ(screens->timesShown(GUIType::CEO_COMPETITION_HUD), 1);
    startIn("CEO_Idle");
    EXPECT_EQ(screens->open.count(GUIType::CEO_COMPETITION_HUD), 0u);
    startIn("CEO_TournamentIdle");
    EXPECT_EQ(screens->timesShown(GUIType::CEO_COMPETITION_HUD), 2);
    screens->open.insert(GUIType::PAUSE);
    controller->stateMachine()->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(screens->open.count(GUIType::PAUSE), 0u);
}

}  // namespace
