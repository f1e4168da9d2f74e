/*
 * Checks where entering the hub state leads when something is pending, and when the game clock
 * runs. A test sets pending flags, queue entries or table rows, forces the hub entry, and reads
 * the current state, the recorded screens and the clock events. Answering a recorded alert or
 * closing a screen brings the hub back and runs its entry steps again, so one test can pass
 * through several entries. Much of the pending state is static or sits on shared components, which
 * is why table-driven tests clear it before each case. The second fixture adds a dated clock, a
 * day timer and the story, for steps that depend on matches, sponsor events, missions and
 * negotiations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/recording_screens.h"
#include "club/flow/screens_under_test.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_timer.h"
#include "core/events/time_events.h"
#include "core/scene/scene_loaded_event.h"
#include "data/catalogs/market.h"
#include "data/catalogs/missions.h"
#include "data/club/club_state_fixture.h"
#include "data/league/fixtures.h"
#include "data/league/friendly_matches.h"
#include "league/kyn_news_generator.h"
#include "support/stand_in.h"

using club::CEOState_Negotiation;
using club::CEOState_PeopleWaitingOutside;
using club::CEOTimerTask;
using club::GameMode_CEOHistory;
using club::GameMode_CEOTimer;

using club::CEOState_SeasonEnd;
using club::CEOState_SeasonStart;

using club::CEONegotiationEvent;
using club::CEOShowAlertEvent;
using club::CEOState_Idle;
using club::CEOState_ShowAlert;
using club::CEOState_ShowGenericGUI;
using club::GameMode_CEO;
using club::GameMode_CEOMarket;
using club::PlayerControllerCEO;

using namespace club;

namespace {

// The screens, and how often the HUD showed the start of a sponsor event.
class HubScreens : public RecordingScreens {
  public:
    // The base version is not called, so requests of other types are simply let through without
    // effect.
    void fill(const core::ScreenRequest& request) override {
        if (request.is<core::SponsorEventStartRequest>()) ++sponsorEventStarts;
    }
    int sponsorEventStarts = 0;
};

// Reduces InitializeAll() to the manager lookup. It finishes without waiting for anything, so the
// rest of SetUp can go on straight after starting Init().
class HubMode : public GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

// The listeners are plain functions, registered and removed by address, so they cannot reach the
// fixture object. What they see is kept in globals, which SetUp() must reset because they outlive
// each test.
std::vector<float> g_timeStarts;
int g_timeStops = 0;
void onTimeStart(core::TimeStartEvent& e) {
    // The step is stored and not just counted, so a test can check both that the clock started and
    // how fast it was told to run.
    g_timeStarts.push_back(e.tickToMinutes);
}
void onTimeStop(core::TimeStopEvent&) {
    ++g_timeStops;
}

class DayHubTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        g_timeStarts.clear();
        g_timeStops = 0;
        screens = std::make_shared<HubScreens>();
        // The screens go in before any state can run, since the states created further down show
        // their alerts and popups through them.
        installScreens(screens);
        auto* object = engine::GameObject::create("GameMode");
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        auto* mode = object->addComponent<HubMode>();
        // The market is on the object before Init() starts, so it is already there when the
        // managers are looked up.
        market = object->addComponent<GameMode_CEOMarket>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
        data->setSeasonActive(true);
        // Listening begins once the set-up is over, so clock events raised while the objects are
        // built are not counted.
        core::GameMode_EventManager::AddListener<core::TimeStartEvent>(&onTimeStart);
        core::GameMode_EventManager::AddListener<core::TimeStopEvent>(&onTimeStop);
    }
    void TearDown() override {
        // The event manager is static, so a listener left behind would still be registered when
        // the next SetUp() adds it again.
        core::GameMode_EventManager::RemoveListener<core::TimeStartEvent>(&onTimeStart);
        core::GameMode_EventManager::RemoveListener<core::TimeStopEvent>(&onTimeStop);
        uninstallScreens();
    }

    void enterHub() {
        // Tests call this while the hub is already the current state too, and count on the entry
        // steps running again in that case.
        controller->stateMachine()->ChangeState(CEOState_Idle::Name,
                                                core::StateChangeReason::ACTION, true);
    }
    // Nothing pending: the cases of a table start from here.
    void clearPending() {
        GameMode_CEO::setPendingSpecialState(GameMode_CEO::CEOPendingSpecialState::None);
        GameMode_CEO::UnSet_GameOver();
        // Each call takes one alert off the queue and returns null once it is empty, so the empty
        // loop body drains the queue.
        while (controller->GetPendingAlertText()) {
        }
        league::KYNNewsGenerator::CEOPendingNewsId = 0;
        data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::NONE, 0);
        market->isNegotiationMinigamePending = false;
        market->isPendingNegotiationAlert = false;
        market->isPendingNegotiationAlertSuccess = false;
        // This is a static of the state class, so a value left by one case would make the next
        // entry look like the first one after a match.
        CEOState_Idle::afterMatchLeagueId = 0;
    }
    std::string current() const { return controller->CurrentStateName(); }
    CEOState_Idle* hub() {
        // The cast is unchecked and relies on the state machine holding a CEOState_Idle under that
        // name.
        return static_cast<CEOState_Idle*>(
            controller->stateMachine()->GetState(CEOState_Idle::Name));
    }

  public:
    std::shared_ptr<HubScreens> screens;
    core::GameMode_DataManager* data = nullptr;
    GameMode_CEOMarket* market = nullptr;
    PlayerControllerCEO* controller = nullptr;
};

using Special = GameMode_CEO::CEOPendingSpecialState;

TEST_F(DayHubTest, TheFirstPendingThingLeadsAwayAndEarlierStepsWin) {
    // Rows with a single pending thing show where it leads. Rows with two show the order: a league
    // start or a lost game beats an alert, and an alert beats news. The loser is set up as well,
    // so that a changed order of the entry steps gives a different state.
    struct Case {
        const char* name;
        std::function<void(DayHubTest&)> arrange;
        std::string to;
    };
    auto alert = [](DayHubTest& t) { t.controller->AddPendingAlertText("t", "d", false, nullptr); };
    const std::vector<Case> cases = {
        {"league start",
         [](DayHubTest&) { GameMode_CEO::setPendingSpecialState(Special::LeagueStart); },
         CEOState_SeasonStart::Name},
        {"league end",
         [](DayHubTest&) { GameMode_CEO::setPendingSpecialState(Special::LeagueEnd); },
         CEOState_SeasonEnd::Name},
        {"league start before an alert",
         [alert](DayHubTest& t) {
             GameMode_CEO::setPendingSpecialState(Special::LeagueStart);
             alert(t);
         },
         CEOState_SeasonStart::Name},
        {"game over before an alert",
         [alert](DayHubTest& t) {
             GameMode_CEO::MarkGameAsLost(GameMode_CEO::GameOverType::Money);
             alert(t);
         },
         CEOState_GameOver::Name},
        {"queued alert", alert, CEOState_ShowAlert::Name},
        {"alert before news",
         [alert](DayHubTest& t) {
             league::KYNNewsGenerator::CEOPendingNewsId = 4;
             alert(t);
         },
         CEOState_ShowAlert::Name},
        {"news", [](DayHubTest&) { league::KYNNewsGenerator::CEOPendingNewsId = 4; },
         CEOState_ShowGenericGUI::Name},
        {"saved visitor at the door",
         [](DayHubTest& t) {
             // The saved visit carries only the story number 2. The story row leads to its owner
             // mum_1, and the owner's row gives the anchor, so both tables are needed for the
             // visitor to have a place to appear.
             t.load(tableSection("Ceo_List_Special_Characters_Histories", {"id", "owner_id"},
                                 {{"2", "mum_1"}}) +
                    tableSection("Ceo_List_Special_Characters", {"id", "anchor_type"},
                                 {{"mum_1", "door"}}));
             t.data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 2);
         },
         CEOState_PeopleWaitingOutside::Name},
        {"pending negotiation minigame",
         [](DayHubTest& t) {
             t.market->isNegotiationMinigamePending = true;
             t.market->pendingNegotiationIdGamer = 31;
         },
         CEOState_Negotiation::Name},
        {"nothing pending", [](DayHubTest&) {}, CEOState_Idle::Name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have ended in any of the target states with its flags unused, so
        // the pending things are removed first and the hub is then entered by force.
        clearPending();
        c.arrange(*this);
        enterHub();
        EXPECT_EQ(current(), c.to);
    }
}

TEST_F(DayHubTest, ThePendingMinigameOpensTheNegotiationWithThatGamerOnce) {
    market->isNegotiationMinigamePending = true;
    market->pendingNegotiationIdGamer = 31;
    enterHub();
    ASSERT_EQ(current(), CEOState_Negotiation::Name);
    // The flag is used up by the entry that opens the negotiation. If it stayed set, the hub would
    // open the same negotiation again on return.
    EXPECT_FALSE(market->isNegotiationMinigamePending);
    auto* negotiation = static_cast<CEOState_Negotiation*>(
        controller->stateMachine()->GetState(CEOState_Negotiation::Name));
    EXPECT_EQ(negotiation->gamerID, 31);
    EXPECT_FALSE(negotiation->isRenewing);
}

TEST_F(DayHubTest, TwoQueuedAlertsAreShownOneEntryAfterTheOther) {
    controller->AddPendingAlertText("first", "a", false, nullptr);
    controller->AddPendingAlertText("second", "b", false, nullptr);
    enterHub();
    ASSERT_EQ(screens->alerts.size(), 1u);
    EXPECT_EQ(screens->alerts[0], "first|a");
    // The answer closes the alert and returns to the hub, whose entry takes the next alert from
    // the queue. That is why the second alert appears without another enterHub().
    screens->answers[0](true);
    ASSERT_EQ(screens->alerts.size(), 2u);
    EXPECT_EQ(screens->alerts[1], "second|b");
    screens->answers[1](true);
    EXPECT_EQ(current(), CEOState_Idle::Name);
    // The last entry found the queue empty, and the event of the entry before must not be left on
    // the state.
    EXPECT_EQ(hub()->pendingAlertEvent, nullptr);
}

TEST_F(DayHubTest, TheLastMatchIsConsumedOnTheFirstEntryAndTheClockGoesOnWithoutAStoryStep) {
    // No mission follows the match here: the entry goes on and the clock runs again.
    for (int left : {3, -1}) {
        SCOPED_TRACE(left);
        g_timeStarts.clear();
        // A positive number is a league match and -1 a story match, the same split that the story
        // triggers use below. Both have to be reset to 0 by the entry.
        CEOState_Idle::afterMatchLeagueId = left;
        enterHub();
        EXPECT_EQ(CEOState_Idle::afterMatchLeagueId, 0);
        EXPECT_EQ(current(), CEOState_Idle::Name);
        // Entering the hub is not enough to start the clock; the start is sent when the scene
        // reports that it has loaded.
        core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
        EXPECT_FALSE(g_timeStarts.empty());
    }
}

TEST_F(DayHubTest, WithNothingPendingTheSceneLoadStartsTheClockUntilTheHubIsLeft) {
    // The step comes from the balance table, so the 7 loaded here must arrive unchanged in the
    // start event.
    load(tableSection("Ceo_GameBalance", {"id", "value"}, {{"gb_time_step", "7"}}));
    enterHub();
    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    ASSERT_FALSE(g_timeStarts.empty());
    EXPECT_FLOAT_EQ(g_timeStarts.back(), 7.0f);

    // Entering the hub may already have stopped the clock, so the check compares with the count
    // just before leaving.
    const int stopsBefore = g_timeStops;
    controller->ManageEvent(std::make_shared<CEOShowAlertEvent>("t", "d", false, nullptr));
    EXPECT_EQ(current(), CEOState_ShowAlert::Name);
    EXPECT_GT(g_timeStops, stopsBefore);
    g_timeStarts.clear();
    // Once the hub is left it must no longer react to scene loads, or the clock would start
    // running behind the alert.
    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_TRUE(g_timeStarts.empty());
}

TEST_F(DayHubTest, AClosedScreenRunsTheEntryAgainAndClosesThePause) {
    enterHub();
    ASSERT_EQ(current(), CEOState_Idle::Name);
    screens->open.insert(ui::GUIType::PAUSE);
    // The alert is queued after the entry has finished, so it can only be shown if closing the
    // screen runs the entry steps once more.
    controller->AddPendingAlertText("later", "d", false, nullptr);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(true));
    EXPECT_EQ(current(), CEOState_ShowAlert::Name);
    EXPECT_EQ(screens->open.count(ui::GUIType::PAUSE), 0u);
}

TEST_F(DayHubTest, TheNegotiationAlertShowsSuccessOrEndsTheNegotiation) {
    market->isPendingNegotiationAlert = true;
    market->isPendingNegotiationAlertSuccess = true;
    market->pendingNegotiationIdGamer = 999;
    enterHub();
    ASSERT_EQ(screens->alerts.size(), 1u);
    // Searching backwards from position 0 is a test for a prefix: it checks the title and leaves
    // the text after the bar open.
    EXPECT_EQ(screens->alerts[0].rfind("ceo_offer_success_title|", 0), 0u);
    EXPECT_FALSE(market->isPendingNegotiationAlert);
    screens->answers[0](true);
    // The answer sets the minigame pending, and the hub then opens the negotiation.
    EXPECT_EQ(current(), CEOState_Negotiation::Name);

    clearPending();
    // The alert from the successful half is still recorded and would make the check for no alerts
    // fail.
    screens->alerts.clear();
    market->isPendingNegotiationAlert = true;
    market->isPendingNegotiationAlertSuccess = false;
    // A failed offer ends quietly: the entry clears the flag, shows no alert and stays in the hub.
    enterHub();
    EXPECT_TRUE(screens->alerts.empty());
    EXPECT_FALSE(market->isPendingNegotiationAlert);
    EXPECT_EQ(current(), CEOState_Idle::Name);
}

// The hub with a clock, a day timer and the story.
class DayHubStepsTest : public DayHubTest {
  protected:
    void SetUp() override {
        DayHubTest::SetUp();
        clock = startClockAt(0);
        // Times are counted in days, so the offsets that the helpers add to now() are fractions of
        // a day, 0.5 being twelve hours.
        clock->setCurrentDate(core::GameDate(2018, 1, 10, 10, 0));
        timer = data->gameObject().addComponent<GameMode_CEOTimer>();
        story = data->gameObject().addComponent<GameMode_CEOHistory>();
        // Team 5 is the side that leagueMatchIn() sets against team 6, so the club has to exist
        // under that number.
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}));
    }
    void TearDown() override { DayHubTest::TearDown(); }

  public:
    float now() const { return clock->GetTime(); }
    // A negative offset puts the match in the past, which the test of due matches uses.
    void leagueMatchIn(double days) {
        load(tableSection("kyn_league_match_data",
                          {"id", "idLeague", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                          {{"1", "1", "5", "6", "0", std::to_string(now() + days)}}));
    }
    void friendlyIn(double days) {
        load(tableSection("kyn_friendly_match_data",
                          {"id", "id_rival_team", "idTeamWinner", "date", "request_accepted"},
                          {{"1", "6", "0", std::to_string(now() + days), "True"}}));
    }
    void missions(const std::vector<std::vector<std::string>>& progress) {
        load(tableSection("Ceo_Missions", {"id", "id_mission", "completed"}, progress));
    }
    // Adds the mission to the story's running list only, without a row in Ceo_Missions. Saved
    // progress and running missions are separate, and a case that needs both has to set both.
    // Definition and progress are joined by the mission's enum name.
    void inProgress(DB::CEOMissions mission) {
        auto definition = std::make_shared<DB::CCeo_List_Missions>();
        definition->id = enumName(mission);
        auto progress = std::make_shared<DB::CCeo_Missions>();
        progress->id_mission = enumName(mission);
        story->activeMissions.push_back(
            std::make_shared<club::CEOCurrentMission>(definition, progress));
    }

    core::ScheduleManager* clock = nullptr;
    GameMode_CEOTimer* timer = nullptr;
    GameMode_CEOHistory* story = nullptr;
};

TEST_F(DayHubStepsTest, AMatchIsDueOnlyDuringTheMatchTaskAndWithinHalfADay) {
    struct Case {
        const char* name;
        CEOTimerTask task;
        std::function<void(DayHubStepsTest&)> arrange;
        bool due;
    };
    // The limit is exclusive: 0.49 days ahead is due and 0.5 is not. There is no lower limit in
    // these rows, as a match 0.2 days late still counts. The same 0.49 is not due under another
    // task, and a friendly counts even with no league match.
    const std::vector<Case> cases = {
        {"0.49 day before", CEOTimerTask::TeamPlayMatch, [](auto& t) { t.leagueMatchIn(0.49); },
         true},
        {"0.5 day before", CEOTimerTask::TeamPlayMatch, [](auto& t) { t.leagueMatchIn(0.5); },
         false},
        {"after its time", CEOTimerTask::TeamPlayMatch, [](auto& t) { t.leagueMatchIn(-0.2); },
         true},
        {"not the match task", CEOTimerTask::TeamTraining, [](auto& t) { t.leagueMatchIn(0.49); },
         false},
        {"a friendly without a league match", CEOTimerTask::TeamPlayMatch,
         [](auto& t) { t.friendlyIn(0.3); }, true},
        {"no match", CEOTimerTask::TeamPlayMatch, [](auto&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied for each case. Otherwise the friendly of the fifth row would
        // still be there, and due, in the row without a match.
        DB::DAO::kyn_league_match_data->clear();
        DB::DAO::kyn_friendly_match_data->clear();
        timer->ChangeCurrentTask(c.task);
        c.arrange(*this);
        EXPECT_EQ(CEOState_Idle::checkTeamMatchReady(), c.due);
    }
}

TEST_F(DayHubStepsTest, ADueMatchStopsTheClockAndSavingAndHidesTheAlerts) {
    timer->ChangeCurrentTask(CEOTimerTask::TeamPlayMatch);
    leagueMatchIn(0.2);
    // The queued alert shows that the due match is handled before the queue: it would otherwise
    // lead away from the hub at once.
    controller->AddPendingAlertText("later", "d", false, nullptr);
    const int stopsBefore = g_timeStops;
    enterHub();
    EXPECT_EQ(current(), CEOState_Idle::Name);
    EXPECT_GT(g_timeStops, stopsBefore);
    EXPECT_FALSE(controller->canSaveGameInIdle());
    EXPECT_TRUE(screens->alerts.empty());
    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_TRUE(g_timeStarts.empty());
    // The alert is still queued for after the match.
    EXPECT_NE(controller->GetPendingAlertText(), nullptr);
}

TEST_F(DayHubStepsTest, ADueSponsorEventStopsTheClockAndShowsItsStart) {
    // A time of 0.01 days ago makes the event just due, and it is marked as not yet processed.
    load(tableSection("Ceo_Sponsor_Event",
                      {"id", "id_sponsor", "id_event", "time", "calendar_created", "processed"},
                      {{"1", "1", "4", std::to_string(now() - 0.01), "1", "0"}}));
    controller->AddPendingAlertText("later", "d", false, nullptr);
    enterHub();
    EXPECT_EQ(current(), CEOState_Idle::Name);
    EXPECT_EQ(screens->sponsorEventStarts, 1);
    // As with a due match, the alert is held back and the later scene load must not start the
    // clock.
    EXPECT_TRUE(screens->alerts.empty());
    core::GameMode_EventManager::TriggerEvent(core::SceneLoadedEvent());
    EXPECT_TRUE(g_timeStarts.empty());
}

TEST_F(DayHubStepsTest, StoryTriggersOfTheHub) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> progress;
        int afterMatch;
        std::vector<DB::CEOMissions> triggered;
    };
    // A follow-up starts only when the mission before it is completed and it has not been
    // completed itself. Two of them also depend on the match: heroes need a league match (3) and
    // the open player a story match (-1). In the last row the follow-up is saved as not completed
    // and is already running, so nothing is triggered.
    const std::vector<Case> cases = {
        {"second special character after the first",
         {{"1", "TASK_SPECIAL_CHARACTER_1", "True"}},
         0,
         {DB::CEOMissions::TASK_SPECIAL_CHARACTER_2}},
        {"second special character already done",
         {{"1", "TASK_SPECIAL_CHARACTER_1", "True"}, {"2", "TASK_SPECIAL_CHARACTER_2", "True"}},
         0,
         {}},
        {"heroes after a league match",
         {{"1", "TASK_BAN_PLAYER", "True"}},
         3,
         {DB::CEOMissions::TASK_OPEN_PLAYER_HEROES}},
        {"heroes already open after a league match",
         {{"1", "TASK_BAN_PLAYER", "True"}, {"2", "TASK_OPEN_PLAYER_HEROES", "True"}},
         3,
         {}},
        {"open player after a story match",
         {{"1", "TASK_SCOUTING_3", "True"}},
         -1,
         {DB::CEOMissions::TASK_OPEN_PLAYER}},
        {"scouting not done after a story match", {}, -1, {}},
        // Started by its own time already: starting it again would leave the hub stopped.
        {"open player already running after a story match",
         {{"1", "TASK_SCOUTING_3", "True"}, {"2", "TASK_OPEN_PLAYER", "False"}},
         -1,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPending();
        DB::DAO::Ceo_Missions->clear();
        if (!c.progress.empty()) missions(c.progress);
        story->activeMissions.clear();
        // A mission not completed is running.
        for (const auto& row : c.progress)
            if (row[2] == "False")
                if (auto running = parseEnum<DB::CEOMissions>(row[1])) inProgress(*running);
        // This has to come after clearPending(), which sets the same field to 0.
        CEOState_Idle::afterMatchLeagueId = c.afterMatch;
        EventRecorder<club::CEOMissionTriggerEvent> triggers;
        enterHub();
        std::vector<DB::CEOMissions> seen;
        for (const auto& e : triggers.events)
            seen.push_back(e.mission);
        // The whole list is compared, so a mission triggered twice or an extra one fails the case
        // as well.
        EXPECT_EQ(seen, c.triggered);
        EXPECT_EQ(current(), CEOState_Idle::Name);
    }
}

TEST_F(DayHubStepsTest, InvitationNewsAndNegotiationsLeadToTheirStatesInOrder) {
    auto negotiationToday = [](DayHubStepsTest& t) {
        // A negotiation time equal to the present moment falls on the current day, which is what
        // makes the door open for it.
        t.load(tableSection("Gamer_Market_Data", {"id", "id_gamer", "state", "negotiation_time"},
                            {{"1", "31", "Requested", std::to_string(t.now())}}));
    };
    struct Case {
        const char* name;
        std::function<void(DayHubStepsTest&)> arrange;
        std::string to;
        ui::GUIType screen;
    };
    const std::vector<Case> cases = {
        {"invitation before news",
         [](auto& t) {
             t.inProgress(DB::CEOMissions::GO_TO_TOURNAMENT);
             league::KYNNewsGenerator::CEOPendingNewsId = 4;
         },
         CEOState_ShowGenericGUI::Name, ui::GUIType::CEO_HISTORY_INVITATION_LEAGUE},
        {"news before a negotiation",
         [negotiationToday](auto& t) {
             league::KYNNewsGenerator::CEOPendingNewsId = 4;
             negotiationToday(t);
         },
         CEOState_ShowGenericGUI::Name, ui::GUIType::CEO_NEWS_POPUP},
        {"negotiation today before a saved visitor",
         [negotiationToday](auto& t) {
             negotiationToday(t);
             t.data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, 2);
         },
         CEOState_PeopleWaitingOutside::Name, ui::GUIType::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPending();
        // clearPending() does not touch the running missions or the market rows, so an invitation
        // or a negotiation from the case before would win again.
        story->activeMissions.clear();
        DB::DAO::Gamer_Market_Data->clear();
        c.arrange(*this);
        enterHub();
        ASSERT_EQ(current(), c.to);
        // The state name alone cannot tell which step won: invitation and news both use the
        // generic screen, and negotiation and saved visitor both use the door. The screen type or
        // the kind of visit decides.
        if (c.screen != ui::GUIType::NONE) {
            auto* generic = static_cast<CEOState_ShowGenericGUI*>(
                controller->stateMachine()->GetState(CEOState_ShowGenericGUI::Name));
            EXPECT_EQ(generic->guiType, c.screen);
        } else {
            auto* door = static_cast<CEOState_PeopleWaitingOutside*>(
                controller->stateMachine()->GetState(CEOState_PeopleWaitingOutside::Name));
            EXPECT_EQ(door->type, core::CEOPeopleWaitingType::NEGOTIATION);
        }
    }
}

TEST_F(DayHubStepsTest, AnsweringTheOfferSuccessEntersTheHubOnceAndOpensTheNegotiation) {
    market->isPendingNegotiationAlert = true;
    market->isPendingNegotiationAlertSuccess = true;
    market->pendingNegotiationIdGamer = 31;
    controller->AddPendingAlertText("second", "b", false, nullptr);
    // The queued alert comes first; the offer's alert follows it.
    enterHub();
    ASSERT_EQ(screens->alerts.size(), 1u);
    // This answer returns to the hub, where the queue is now empty, so the entry gets as far as
    // the offer's alert.
    screens->answers[0](true);
    ASSERT_EQ(screens->alerts.size(), 2u);
    EXPECT_EQ(screens->alerts[1].rfind("ceo_offer_success_title|", 0), 0u);
    // The recorder is created only now, so the stops caused by the first alert and its hub entry
    // are not in the count.
    EventRecorder<core::TimeStopEvent> stops;
    screens->answers[1](true);
    EXPECT_EQ(current(), CEOState_Negotiation::Name);
    // Leaving the alert and then the hub stop the clock once each: the hub was entered once.
    EXPECT_EQ(stops.events.size(), 1u);
}

}  // namespace
