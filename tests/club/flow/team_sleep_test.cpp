#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_state_team_sleep.h"
#include "club/flow/flow_ports.h"
#include "club/flow/night_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo_team.h"
#include "core/events/time_events.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/club/club_state_fixture.h"
#include "data/club/sponsor_state.h"
#include "data/club/weekly_summary.h"
#include "support/stand_in.h"
#include "ui/framework/game_mode_gui_manager.h"

using club::CEONewDayEvent;
using club::CEOState_TeamSleep;
using club::CEOTeamSleepFinishEvent;
using club::CEOTimerChangedTaskEvent;
using club::CEOTimerTask;
using club::GameMode_CEO;
using club::GameMode_CEOTeam;
using club::NightPort;
using club::PlayerControllerCEO;

using namespace club;

namespace {

// Keeps two records: open follows what is on screen now, while shown is a log that closing does
// not touch. A summary that was opened and closed therefore fails isScreenOpen but still passes
// wasShown.
class Screens : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    // Every screen can be built unless it is listed in notBuilt. The schedule is listed by
    // default, so asking for it takes the path without a screen.
    bool canShow(ui::GUIType guiType) override { return notBuilt.count(guiType) == 0; }
    // Today's competition start, shown as the club mode shows it.
    bool showRoundOneMessage() override {
        // The return value tells the caller whether an alert now waits for an answer. The flag is
        // not cleared here, so a test sets it again for each case.
        if (roundOne) showScreen(ui::GUIType::CEO_ALERT_START_COMPETITION);
        return roundOne;
    }
    void showScreen(ui::GUIType guiType) override {
        open.insert(guiType);
        shown.push_back(guiType);
    }
    void closeScreen(ui::GUIType guiType) override { open.erase(guiType); }
    void fill(const core::ScreenRequest& request) override {
        // Other kinds of request leave no trace. The league id stays until a test resets it to 0.
        if (auto* web = request.as<core::WebLeagueRequest>()) openedLeague = web->leagueId;
    }
    bool wasShown(ui::GUIType guiType) const {
        return std::find(shown.begin(), shown.end(), guiType) != shown.end();
    }
    std::set<ui::GUIType> open;
    std::vector<ui::GUIType> shown;
    std::set<ui::GUIType> notBuilt{ui::GUIType::CEO_DAILY_SCHEDULE};
    bool roundOne = false;
    // The league whose page the web screen shows.
    int openedLeague = 0;
};

// One object serves both ports, so all the night's calls are counted in one place. The action to
// run after the summary is only stored; the test decides if and when it runs.
class Night : public NightPort, public HouseWeeklyEvents {
  public:
    void restoreChosenSpeed() override { ++speedRestores; }
    void setAfterSummaryAction(std::function<void()> action) override {
        afterSummary = std::move(action);
    }
    void checkWeeklyEvents() override { ++weeklyDraws; }
    int speedRestores = 0;
    int weeklyDraws = 0;
    std::function<void()> afterSummary;
};

class FlowMode : public GameMode_CEO {
  public:
    // Initialization is cut down to finding the managers. The co_return makes the body a
    // coroutine, which the Routine return type needs here.
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

class TeamSleepTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        screens = std::make_shared<Screens>();
        night = std::make_shared<Night>();
        installScreens(screens);
        standIn<club::NightPort>(night);
        standIn<club::WeeklyEventsPort>(night);
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        data->setSeasonActive(true);
        object->addComponent<GameMode_CEOTeam>();
        // Saving asks the game mode for its screen manager.
        object->addComponent<ui::GameMode_GUIManager>();
        // Added after the other components of the object, because findManagers can only find what
        // is already there.
        auto* mode = object->addComponent<FlowMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        clock = startClockAt(0);
    }
    void TearDown() override { uninstallScreens(); }

    // The story blocks unlocked, one sponsor with last week's counters and the week's fame.
    void world(const std::vector<std::string>& blocks) {
        // Emptying the database keeps the cases of a loop apart. The references and the season
        // flag are then set again, as in SetUp.
        DB::DAO::createEmpty();
        data->LoadDBReferences();
        data->setSeasonActive(true);
        std::vector<std::vector<std::string>> rows;
        // Row ids count from 1: the blocks SALARIES and LEAGUES become the rows 1, SALARIES and 2,
        // LEAGUES.
        for (size_t i = 0; i < blocks.size(); ++i)
            rows.push_back({std::to_string(i + 1), blocks[i]});
        // The counters 4, 2 and 3 and the fame of 25 are all non-zero, so a weekly reset to 0 can
        // be told from rows left alone.
        std::string text =
            tableSection("Ceo_Sponsor_State",
                         {"id", "id_sponsor", "active", "this_week_relationship_difference",
                          "this_week_events_assisted", "this_week_events_created"},
                         {{"1", "1", "1", "4", "2", "3"}}) +
            tableSection("Ceo_Weekly_Summary_State", {"id", "fame_difference"}, {{"1", "25"}});
        // With no blocks the table is left out of the text altogether.
        if (!rows.empty()) text += tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, rows);
        load(text);
    }

    // The night of that day of January, up to the start of the working day.
    void sleepUntilMorning(int day) {
        // The date is set before the state is entered, so the night sees the right day from its
        // first step. The timer event then ends the night's wait; its effects are there as soon as
        // TriggerEvent returns, which is why tests check right after this call.
        clock->setCurrentDate(core::GameDate(2018, 1, day, 8, 0));
        controller->stateMachine()->ChangeState(CEOState_TeamSleep::Name,
                                                core::StateChangeReason::ACTION, true);
        core::GameMode_EventManager::TriggerEvent(
            CEOTimerChangedTaskEvent(CEOTimerTask::TeamTraining, CEOTimerTask::TeamEat));
    }

    std::string current() const { return controller->CurrentStateName(); }
    // The day summary's close, as its close button sends it.
    void closeDaySummary() {
        screens->closeScreen(ui::GUIType::CEO_DAY_SUMMARY);
        controller->ManageEvent(std::make_shared<club::CEOAlertStartCompetitionEvent>());
    }

    // The tests keep their own shared pointers to read the records after the ports were handed
    // over. The raw pointers below are borrowed, and nothing here deletes them.
    std::shared_ptr<Screens> screens;
    std::shared_ptr<Night> night;
    core::GameMode_DataManager* data = nullptr;
    PlayerControllerCEO* controller = nullptr;
    core::ScheduleManager* clock = nullptr;
};

// A weekly night needs both the day and the SALARIES block. On day 8 with the block there is one
// draw, the week summary opens, and the counters 4, 2, 3 and the fame of 25 become 0. On day 8
// without it, the day summary opens and the rows keep their values.
TEST_F(TeamSleepTest, WeeklyBusinessAndSummaryRunOnlyOnWeeklyDaysWithSalaries) {
    struct Case {
        int day;
        bool salaries;
        bool weekly;
    };
    // Days 1 and 29 also lie a multiple of seven days from day 8, yet are not weekly even with
    // salaries. Days 8 and 15 come twice to show that the date alone is not enough.
    for (const Case& c : std::vector<Case>{{1, true, false},
                                           {8, true, true},
                                           {8, false, false},
                                           {15, true, true},
                                           {15, false, false},
                                           {22, true, true},
                                           {29, true, false}}) {
        SCOPED_TRACE("day " + std::to_string(c.day) + (c.salaries ? " salaries" : ""));
        world(c.salaries ? std::vector<std::string>{"SALARIES"} : std::vector<std::string>{});
        // The recorders outlive a single case, so what the previous one left must go first.
        screens->shown.clear();
        night->weeklyDraws = 0;
        night->afterSummary = nullptr;

        sleepUntilMorning(c.day);

        EXPECT_EQ(night->weeklyDraws, c.weekly ? 1 : 0);
        EXPECT_EQ(screens->wasShown(ui::GUIType::CEO_WEEK_SUMMARY), c.weekly);
        EXPECT_EQ(static_cast<bool>(night->afterSummary), c.weekly);
        // A summary holds the night: the week's on a weekly day, the day's on the others.
        EXPECT_EQ(screens->wasShown(ui::GUIType::CEO_DAY_SUMMARY), !c.weekly);
        EXPECT_EQ(current(), "CEO_TeamSleep");
        auto sponsor = DB::DAO::Ceo_Sponsor_State->getByid(1);
        ASSERT_NE(sponsor, nullptr);
        EXPECT_EQ(sponsor->this_week_relationship_difference, c.weekly ? 0 : 4);
        EXPECT_EQ(sponsor->this_week_events_assisted, c.weekly ? 0 : 2);
        EXPECT_EQ(sponsor->this_week_events_created, c.weekly ? 0 : 3);
        EXPECT_EQ(DB::DAO::Ceo_Weekly_Summary_State->GetSummary()->fame_difference,
                  c.weekly ? 0 : 25);
    }
}

// The number in the finish event is a league id: 7 opens that league's page, while 0 stands for no
// league and lets the night go on to the next match check. No matches are loaded here, so that
// check ends in the idle state.
TEST_F(TeamSleepTest, SummaryFinishEitherOpensTheLeaguePageOrChecksTheNextMatchOnce) {
    world({"SALARIES"});
    sleepUntilMorning(8);
    ASSERT_EQ(current(), "CEO_TeamSleep");
    controller->ManageEvent(std::make_shared<CEOTeamSleepFinishEvent>(7));
    EXPECT_EQ(screens->openedLeague, 7);
    EXPECT_EQ(current(), "CEO_ShowGenericGUI");

    world({"SALARIES"});
    // Without this reset the 7 from the first half would still be there and the check for 0 would
    // fail.
    screens->openedLeague = 0;
    sleepUntilMorning(15);
    ASSERT_EQ(current(), "CEO_TeamSleep");
    controller->ManageEvent(std::make_shared<CEOTeamSleepFinishEvent>(0));
    EXPECT_EQ(screens->openedLeague, 0);
    EXPECT_EQ(current(), "CEO_Idle");
}

// The match info needs the LEAGUES block, a match played a short while ago and another one to
// come. A last match 0.9 days old is recent enough, one 1.5 days old is not.
TEST_F(TeamSleepTest, RecentMatchWithANextOneShowsTheMorningMatchInfo) {
    struct Case {
        const char* name;
        std::vector<std::string> blocks;
        double lastPlayedDaysAgo;
        std::string state;
    };
    for (const Case& c :
         std::vector<Case>{{"played 0.9 days ago", {"LEAGUES"}, 0.9, "CEO_ShowGenericGUI"},
                           {"played 1.5 days ago", {"LEAGUES"}, 1.5, "CEO_Idle"},
                           {"leagues locked", {}, 0.9, "CEO_Idle"}}) {
        SCOPED_TRACE(c.name);
        world(c.blocks);
        // Times count in days, so now + 2 is two days ahead. Match 1 has a winner and lies in the
        // past; match 2 has winner 0 and is still to be played.
        float now = core::ScheduleManager::GetDateToTime(core::GameDate(2018, 1, 10, 8, 0));
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
             tableSection("kyn_league_match_data",
                          {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                          {{"1", "1", "5", "6", "5", std::to_string(now - c.lastPlayedDaysAgo)},
                           {"2", "1", "5", "7", "0", std::to_string(now + 2)}}));
        // An earlier case can end in the generic screen state, so each one starts again from idle.
        // The log is cleared after this change, so only the night's own screens count.
        controller->stateMachine()->ChangeState("CEO_Idle", core::StateChangeReason::ACTION, true);
        screens->shown.clear();
        sleepUntilMorning(10);
        // Day 10 is not a weekly day, so the day summary holds the night, and the match check
        // comes only after its close.
        closeDaySummary();
        EXPECT_EQ(current(), c.state);
        EXPECT_EQ(screens->wasShown(ui::GUIType::CEO_NEW_DAY_MATCH_INFO),
                  c.state == "CEO_ShowGenericGUI");
    }
}

// A weekly night can be finished by the event and by the stored summary action. Once the event has
// ended it, the action must do nothing, or the match info would appear a second time.
TEST_F(TeamSleepTest, SummaryActionAfterTheFinishEventDoesNotCheckTheNextMatchAgain) {
    world({"SALARIES", "LEAGUES"});
    float now = core::ScheduleManager::GetDateToTime(core::GameDate(2018, 1, 8, 8, 0));
    // The last match was half a day ago and the next is in two days, so a second check would
    // succeed and be noticed.
    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
         tableSection("kyn_league_match_data",
                      {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                      {{"1", "1", "5", "6", "5", std::to_string(now - 0.5)},
                       {"2", "1", "5", "7", "0", std::to_string(now + 2)}}));
    sleepUntilMorning(8);
    ASSERT_EQ(current(), "CEO_TeamSleep");
    ASSERT_TRUE(night->afterSummary);
    controller->ManageEvent(std::make_shared<CEOTeamSleepFinishEvent>(0));
    ASSERT_EQ(current(), "CEO_ShowGenericGUI");
    // Going back to idle with an empty log means that anything seen below comes from the late
    // action alone.
    controller->stateMachine()->ChangeState("CEO_Idle", core::StateChangeReason::ACTION, true);
    screens->shown.clear();
    night->afterSummary();
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_FALSE(screens->wasShown(ui::GUIType::CEO_NEW_DAY_MATCH_INFO));
}

// The state is left while the event manager is still handing out the event that ended the night.
// Afterwards its listeners must be gone, so a later new day event changes neither the clock nor
// the restore count.
TEST_F(TeamSleepTest, LeavingInsideTheDispatchDropsTheListenersAndRestoresTheSpeed) {
    world({});
    // Without a day summary to show, the night ends inside the timer's dispatch.
    screens->notBuilt.insert(ui::GUIType::CEO_DAY_SUMMARY);
    clock->setCurrentDate(core::GameDate(2018, 1, 29, 19, 0));
    controller->stateMachine()->ChangeState(CEOState_TeamSleep::Name,
                                            core::StateChangeReason::ACTION, true);
    clock->resetTimeMultiplier(12);

    // This task change does not end the night; the next one, with TeamTraining, does.
    core::GameMode_EventManager::TriggerEvent(
        CEOTimerChangedTaskEvent(CEOTimerTask::TeamEat, CEOTimerTask::TeamIniciative));
    EXPECT_EQ(current(), "CEO_TeamSleep");
    core::GameMode_EventManager::TriggerEvent(
        CEOTimerChangedTaskEvent(CEOTimerTask::TeamTraining, CEOTimerTask::TeamEat));
    ASSERT_EQ(current(), "CEO_Idle");
    // The night opened the HUD, which puts back the player's speed.
    EXPECT_GE(night->speedRestores, 1);
    // The exact number of restores is not fixed, only that there was at least one. The count so
    // far is the baseline that must not grow.
    int restores = night->speedRestores;

    // A listener left behind could show itself by changing this 7 or by asking for the player's
    // speed again.
    clock->resetTimeMultiplier(7);
    core::GameMode_EventManager::TriggerEvent(CEONewDayEvent());
    EXPECT_EQ(clock->getTimeMultiplier(), 7.0f);
    EXPECT_EQ(night->speedRestores, restores);
    EXPECT_EQ(current(), "CEO_Idle");
}

// Without a competition, closing the day summary leads straight to idle. With one, the alert opens
// first and the night stays current until a finish event with league 0 arrives.
TEST_F(TeamSleepTest, TheDaySummaryHoldsTheNightAndItsCloseShowsTodaysCompetitionFirst) {
    for (bool competitionToday : {false, true}) {
        SCOPED_TRACE(competitionToday ? "a competition starts today" : "no competition");
        world({});
        screens->roundOne = competitionToday;
        screens->shown.clear();
        sleepUntilMorning(3);
        ASSERT_TRUE(screens->open.count(ui::GUIType::CEO_DAY_SUMMARY));
        ASSERT_EQ(current(), "CEO_TeamSleep");
        closeDaySummary();
        EXPECT_EQ(screens->wasShown(ui::GUIType::CEO_ALERT_START_COMPETITION), competitionToday);
        if (competitionToday) {
            // The alert's close answers the night.
            EXPECT_EQ(current(), "CEO_TeamSleep");
            controller->ManageEvent(std::make_shared<CEOTeamSleepFinishEvent>(0));
        }
        EXPECT_EQ(current(), "CEO_Idle");
    }
}

// The schedule cannot be built here, so asking for it closes the open summary and the night moves
// on as after a normal close: to idle, or to the competition alert if one is due.
TEST_F(TeamSleepTest, TheScheduleWithoutItsScreenEndsTheNightAsAClosedSummaryDoes) {
    struct Case {
        const char* name;
        int day;  // 8: the week summary, 3: the day summary
        bool flagged;
    };
    for (const Case& c : std::vector<Case>{{"week summary", 8, false},
                                           {"day summary", 3, false},
                                           {"week summary with a competition starting", 8, true}}) {
        SCOPED_TRACE(c.name);
        world({"SALARIES"});
        screens->roundOne = c.flagged;
        screens->shown.clear();
        sleepUntilMorning(c.day);
        ASSERT_EQ(current(), "CEO_TeamSleep");
        // This is a static member and outlives the case, so it is put back to false at the end of
        // the loop body. The checks in between are EXPECT, which carry on after a failure, so the
        // reset is still reached.
        CEOState_TeamSleep::hasStartCompetition = c.flagged;
        controller->ManageEvent(std::make_shared<club::CEODaySummaryShowSchedule>());
        EXPECT_FALSE(screens->open.count(ui::GUIType::CEO_WEEK_SUMMARY));
        EXPECT_FALSE(screens->open.count(ui::GUIType::CEO_DAY_SUMMARY));
        EXPECT_FALSE(screens->wasShown(ui::GUIType::CEO_DAILY_SCHEDULE));
        EXPECT_EQ(screens->wasShown(ui::GUIType::CEO_ALERT_START_COMPETITION), c.flagged);
        // In the flagged case no finish event is sent, so the night is still waiting on the alert.
        EXPECT_EQ(current(), c.flagged ? "CEO_TeamSleep" : "CEO_Idle");
        CEOState_TeamSleep::hasStartCompetition = false;
    }
}

// Here the night is left through another event, not through its summary's buttons. Leaving must
// close the summary, whether it is the day's or the week's.
TEST_F(TeamSleepTest, ANightLedAwayClosesItsSummary) {
    struct Case {
        const char* name;
        int day;
        ui::GUIType summary;
    };
    for (const Case& c : std::vector<Case>{{"day summary", 3, ui::GUIType::CEO_DAY_SUMMARY},
                                           {"week summary", 8, ui::GUIType::CEO_WEEK_SUMMARY}}) {
        SCOPED_TRACE(c.name);
        world({"SALARIES"});
        sleepUntilMorning(c.day);
        ASSERT_TRUE(screens->open.count(c.summary));
        ASSERT_EQ(current(), "CEO_TeamSleep");
        // A tutorial ending in the morning shows the day's match through the flow.
        controller->ManageEvent(
            std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_NEW_DAY_MATCH_INFO));
        ASSERT_NE(current(), "CEO_TeamSleep");
        // Its buttons speak to the night only: left open, they would do nothing.
        EXPECT_FALSE(screens->open.count(c.summary));
        // The screen that led the night away may still be open; the next case starts with none.
        screens->open.clear();
    }
}

// On day 1 the experience of 40 and 15 must drop to 0, and on days 2 and 8 it must stay. Day 8 is
// a weekly day with salaries, so it also shows that the weekly business leaves these points alone.
TEST_F(TeamSleepTest, TheHeroReworkRunsOnTheFirstOfTheMonthOnly) {
    for (int day : {1, 2, 8}) {
        SCOPED_TRACE(day);
        world({"SALARIES"});
        // Three heroes: the rework always picks all of them.
        load(tableSection("Ceo_List_Heroes", {"id", "loca_name"},
                          {{"1", "a"}, {"2", "b"}, {"3", "c"}}) +
             tableSection("Ceo_Gamer_Domain", {"id", "id_gamer", "id_domain", "domain_exp_points"},
                          {{"1", "31", "1", "40"}, {"2", "31", "3", "15"}}));
        sleepUntilMorning(day);
        for (const auto& row : *DB::DAO::Ceo_Gamer_Domain->fill())
            EXPECT_EQ(row->domain_exp_points == 0, day == 1) << "domain " << row->id_domain;
    }
}

// The save falls on days 1, 8, 15 and 22. Day 8 runs without salaries, so unlike the weekly
// business the save does not depend on that block. Day 22 is a saving day stopped by the lost
// game, and day 29 is not one at all.
TEST_F(TeamSleepTest, TheAutoSaveIsWrittenOnItsFourDaysUnlessTheGameIsOver) {
    struct Case {
        int day;
        bool salaries;
        bool gameOver;
        bool saved;
    };
    for (const Case& c : std::vector<Case>{{1, true, false, true},
                                           {8, false, false, true},
                                           {15, true, false, true},
                                           {22, true, true, false},
                                           {29, true, false, false}}) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        world(c.salaries ? std::vector<std::string>{"SALARIES"} : std::vector<std::string>{});
        // Saving waits for the story's first match.
        load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                          {{"1", "MATCH_END", "True"}}));
        // The game over mark is static and would carry over from day 22 to day 29, which would
        // then go unsaved for the wrong reason.
        GameMode_CEO::UnSet_GameOver();
        if (c.gameOver) GameMode_CEO::MarkGameAsLost(GameMode_CEO::GameOverType::Money);
        // The capture starts after the set-up and lasts for one case, so a save line from an
        // earlier case cannot count. The log line is the only sign of the save that is checked.
        engine::LogCapture log;
        sleepUntilMorning(c.day);
        EXPECT_EQ(log.contains("TEST ---> AutoSave"), c.saved);
    }
}

}  // namespace
