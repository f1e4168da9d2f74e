/*
 * Sends events to the manager's state machine and checks where it ends up, which screens it opened
 * or closed and which callbacks ran. A test puts the machine into a starting state directly,
 * passes events to the controller's ManageEvent and then reads the state's name, the state object
 * and the fake port. The port holds back the answers to alerts, so the test decides when, or how
 * late, an alert is answered. The season flag, the scene and the clock steer many of the
 * transitions, so they have to be set before the event that depends on them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "club/club_services.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/flow_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/screens_under_test.h"
#include "club/game_mode_ceo_history.h"
#include "core/events/screen_events.h"
#include "core/events/time_events.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "data/club/club_state_fixture.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"

using club::CEOShowEndSeasonEvent;
using club::CEOShowTMGUIEvent;
using club::CEOState_ShowTMGUI;
using club::LockCameraEvent;

using club::CEOAlertStartCompetitionEvent;
using club::CEOForceGameOverScreenEvent;
using club::CEOPlayMatchEvent;
using club::CEOShowAlertEvent;
using club::CEOShowGenericGUIEvent;
using club::CEOShowGUIHireStaffEvent;
using club::CEOShowTutorialEvent;
using club::CEOStaffType;
using club::CEOState_Base;
using club::CEOState_Shell;
using club::CEOState_ShowGenericGUI;
using club::CEOState_ShowHireStaffGUI;
using club::CEOTeamSleepEvent;
using club::ClickedNPCTalkEvent;
using club::ClubModeState;
using club::FlowLockRule;
using club::GameMode_CEO;
using club::GameMode_CEOHistory;
using club::PlayerControllerCEO;
using club::TeamTaskEvent;

using namespace club;

namespace {

// Screens as a set of open screen types; every call is kept.
class FakeFlowPort : public QuietFlowPort, public ScreensUnderTest {
  public:
    bool isScreenOpen(ui::GUIType guiType) override { return open.count(guiType) > 0; }
    void showScreen(ui::GUIType guiType) override {
        open.insert(guiType);
        calls.push_back("show " + std::string(enumNameView(guiType)));
    }
    // The call is recorded even when the screen was not open, so a "close" entry proves the
    // request and not that anything was there to close.
    void closeScreen(ui::GUIType guiType) override {
        open.erase(guiType);
        calls.push_back("close " + std::string(enumNameView(guiType)));
    }
    void showCEOAlert(const std::string& title, const std::string&, bool,
                      std::function<void(bool)> answer) override {
        // An alert is recorded by its title and does not enter the open set. Nothing answers it
        // here: the flow stays in the alert state until a test calls the stored function.
        calls.push_back("alert " + title);
        answers.push_back(std::move(answer));
    }
    // False unless a test sets the flag, which is what lets the day summary's closing event end
    // the generic state at once.
    bool showRoundOneMessage() override { return hasRoundOneMessage; }
    void showPlayerInfoStackable(int gamerId) override {
        calls.push_back("player info " + std::to_string(gamerId));
    }
    void onDayFinished() override { calls.push_back("day finished"); }
    void fill(const core::ScreenRequest& request) override {
        // The cast gives null for other kinds of request, so those leave no record. A request for
        // team 7 that stops the task is kept as "rival team 7, stopping the task".
        if (auto* rival = request.as<core::RivalTeamRequest>())
            calls.push_back("rival team " + std::to_string(rival->teamId) +
                            (rival->stopTask ? ", stopping the task" : ""));
    }
    // Compares whole strings over everything recorded so far and says nothing about order or
    // repeats. A test that loops over cases has to clear the calls first, or an earlier case can
    // satisfy the check.
    bool was(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    std::set<ui::GUIType> open;
    std::vector<std::string> calls;
    // In the order the alerts were shown, so index 0 is the oldest. Answers stay here after they
    // are called and after their alert state is left.
    std::vector<std::function<void(bool)>> answers;
    bool hasRoundOneMessage = false;
};

// A club mode whose start-up only finds its managers (the data manager among them).
class FlowMode : public GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        co_return;
    }
};

// Fixture with the club mode, the data manager and the controller on top of the club tables. The
// fake port is installed before the world is built, so a screen call made during start-up already
// reaches it.
class ManagerFlowTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        port = std::make_shared<FakeFlowPort>();
        installScreens(port);
        buildWorld();
    }
    void TearDown() override { uninstallScreens(); }

    // The club mode with its data manager, and the manager's controller.
    void buildWorld() {
        auto* object = engine::GameObject::create("GameMode");
        // The data manager has to exist before the mode's routine runs, because the start-up looks
        // for its managers then. Both pointers set in this method replace those of an earlier
        // world.
        data = object->addComponent<core::GameMode_DataManager>();
        data->LoadDBReferences();
        auto* mode = object->addComponent<FlowMode>();
        mode->startRoutine(mode->Init(nullptr));
        controller = engine::GameObject::create("Manager")->addComponent<PlayerControllerCEO>();
        controller->InitPlayer(1);
    }

    // Loading a scene ends the objects of the one before: the world is built again after it.
    void enterScene(const char* sceneName) {
        core::SceneLoader::resetForTesting();
        engine::Runtime::get().registerScene(sceneName, [](engine::Scene&) {});
        engine::Runtime::get().loadScene(sceneName);
        // The event bus belonged to the scene that has just ended, so a new one is needed, and
        // before the world is built, so that listeners added during start-up have a bus to join.
        engine::GameObject::create("Bus")->addComponent<core::GameMode_EventManager>();
        buildWorld();
    }

    // Puts the machine into a state directly, as the club mode's start-up does.
    void startIn(const std::string& state) {
        // The change has to succeed from wherever the machine stands: loops over cases use it to
        // get out of the state the last case ended in, even game over with its priority of 999.
        controller->stateMachine()->ChangeState(state, core::StateChangeReason::ACTION, true);
    }
    std::string current() const { return controller->CurrentStateName(); }
    template <class State>
    State* state() {
        // The cast is unchecked and relies on the machine holding a State under State::Name. The
        // machine keeps its state objects, so the pointer can be fetched before the state is
        // entered and stays good across later changes.
        return static_cast<State*>(controller->stateMachine()->GetState(State::Name));
    }
    // The three hours are the end of the allowed evening, the time of waking and the last hour in
    // which an action may end. With 2, 8 and 23 sleep is forced from 2:00 up to 8:00.
    void setBalance(int punishmentEnd, int wakeup, int window) {
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_Daysleep_Time_punishment_End", std::to_string(punishmentEnd)},
                           {"gb_Daysleep_Time_Wakeup", std::to_string(wakeup)},
                           {"gb_Daysleep_Time_Windows", std::to_string(window)}}));
    }

    std::shared_ptr<FakeFlowPort> port;
    // Both objects belong to their game objects, not to the fixture. After enterScene the old ones
    // are gone and these point to new ones, so a copy taken earlier must not be used.
    core::GameMode_DataManager* data = nullptr;
    PlayerControllerCEO* controller = nullptr;
};

// An event class derived from a routed one: routing matches exact classes only.
class DerivedGenericGUIEvent : public CEOShowGenericGUIEvent {
  public:
    // Asks for the same screen as the routed cases do, so the class is the one difference that can
    // explain why nothing happens.
    DerivedGenericGUIEvent() : CEOShowGenericGUIEvent(ui::GUIType::CEO_TEAM) {}
};

TEST_F(ManagerFlowTest, RegistersTheFlowStatesWithTheirNamesPrioritiesAndHud) {
    struct Row {
        const char* name;
        int priority;
        bool hud;
    };
    const std::vector<Row> rows = {{"CEO_Idle", 1, true},
                                   {"CEO_TeamTask", 1, true},
                                   {"CEO_ShowHireStaffGUI", 1, false},
                                   {"CEO_TeamSleep", -1, true},
                                   {"CEOPrompter", 10, false},
                                   {"CEO_GameOver", 999, false},
                                   {"CEO_EchelonsFinances", 999, false},
                                   {"CEOState_PreSeasonStart", 1, false},
                                   {"CEO_PeopleWaitingOutside", 1, true},
                                   {"CEO_GenerateGamers", 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cast fails both for a name that is not registered and for a state outside the
        // CEOState_Base family, so one check covers both before the fields are read.
        auto* state = dynamic_cast<CEOState_Base*>(controller->stateMachine()->GetState(row.name));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->Priority, row.priority);
        EXPECT_EQ(state->HAS_HUD, row.hud);
        // Each state reaches the controller through this pointer, so it has to be the controller
        // that owns the machine.
        EXPECT_EQ(state->controller, controller);
    }
}

TEST_F(ManagerFlowTest, RoutesEventsByExactClassAndHandsThemToTheCurrentStateOnce) {
    struct Case {
        const char* name;
        std::string from;
        std::function<core::BaseEventPtr()> make;
        std::string to;
        // The event reached the target's InjectValues.
        bool injected;
    };
    // Gives back a factory that copies the type, because the parameter no longer exists when the
    // case is run. The two match cases share one event class and differ in this type alone, which
    // picks the target state.
    auto ofType = [](match::CEOMatchType type) {
        return [type] { return std::make_shared<CEOPlayMatchEvent>(nullptr, type); };
    };
    // The same screen request is refused by a team task, the prompter and game over but accepted
    // at night, so the state being left decides. An alert and a forced game over do get out of a
    // locked task.
    const std::vector<Case> cases = {
        {"alert leaves a locked task", "CEO_TeamTask",
         [] { return std::make_shared<CEOShowAlertEvent>("t", "d", false, nullptr); },
         "CEO_ShowAlert", true},
        {"screen refused by a locked task", "CEO_TeamTask",
         [] { return std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_TEAM); },
         "CEO_TeamTask", false},
        {"screen refused by the prompter", "CEOPrompter",
         [] { return std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_TEAM); },
         "CEOPrompter", false},
        {"screen refused by game over", "CEO_GameOver",
         [] { return std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_TEAM); },
         "CEO_GameOver", false},
        {"night left by an unforced screen", "CEO_TeamSleep",
         [] { return std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_TEAM); },
         "CEO_ShowGenericGUI", true},
        {"night from the hub", "CEO_Idle", [] { return std::make_shared<CEOTeamSleepEvent>(); },
         "CEO_TeamSleep", false},
        {"night refused during a match", "CEO_PlayMatch",
         [] { return std::make_shared<CEOTeamSleepEvent>(); }, "CEO_PlayMatch", false},
        {"task re-enters a running task", "CEO_TeamTask",
         [] { return std::make_shared<TeamTaskEvent>(nullptr); }, "CEO_TeamTask", true},
        {"tournament match", "CEO_Idle", ofType(match::CEOMatchType::TOURNAMENT_MATCH),
         "CEO_PlayMatchTournament", true},
        {"league match", "CEO_Idle", ofType(match::CEOMatchType::LEAGUE_MATCH), "CEO_PlayMatch",
         true},
        {"talk enters the prompter without injection", "CEO_Idle",
         [] { return std::make_shared<ClickedNPCTalkEvent>(); }, "CEOPrompter", false},
        {"game over from a locked task", "CEO_TeamTask",
         [] { return std::make_shared<CEOForceGameOverScreenEvent>(); }, "CEO_GameOver", true},
        {"a derived class matches no row", "CEO_Idle",
         [] { return std::make_shared<DerivedGenericGUIEvent>(); }, "CEO_Idle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn(c.from);
        // Kept in a variable so that the checks can compare pointers and tell this very event from
        // an equal one.
        auto e = c.make();
        controller->ManageEvent(e);
        EXPECT_EQ(current(), c.to);
        auto* now = controller->stateMachine()->GetCurrentState();
        if (auto* shell = dynamic_cast<CEOState_Shell<FlowLockRule::LockOnEntry, true>*>(now)) {
            EXPECT_EQ(shell->enteredWith == e, c.injected);
        }
        // Null when the machine is in another state. The routed screen requests in the table all
        // ask for CEO_TEAM, so one expected value serves them.
        if (auto* generic = dynamic_cast<CEOState_ShowGenericGUI*>(now)) {
            EXPECT_EQ(generic->guiType, ui::GUIType::CEO_TEAM);
        }
        // The shells keep what reached them: exactly this event, once, after any change.
        // The real states keep no record of the events they handled.
        if (c.to != "CEO_ShowAlert" && c.to != "CEO_ShowGenericGUI" && c.to != "CEOPrompter" &&
            c.to != "CEO_TeamSleep" && c.to != "CEO_Idle" && c.to != "CEO_TeamTask" &&
            c.to != "CEO_GameOver" && c.to != "CEO_PlayMatch" &&
            c.to != "CEO_PlayMatchTournament") {
            auto* seen = dynamic_cast<CEOState_Base*>(now);
            ASSERT_NE(seen, nullptr);
            int handled = -1;
            core::BaseEventPtr last;
            if (auto* a = dynamic_cast<CEOState_Shell<FlowLockRule::LockOnEntry, true>*>(now)) {
                handled = a->handledEvents;
                last = a->lastEvent;
            } else if (auto* b = dynamic_cast<CEOState_Shell<FlowLockRule::Keep, false>*>(now)) {
                handled = b->handledEvents;
                last = b->lastEvent;
            } else if (auto* d = dynamic_cast<CEOState_Shell<FlowLockRule::Keep, true>*>(now)) {
                handled = d->handledEvents;
                last = d->lastEvent;
            }
            EXPECT_EQ(last, e);
            EXPECT_GE(handled, 1);
        }
    }
}

TEST_F(ManagerFlowTest, StopTaskGoesHomeForTheSceneAndSeason) {
    struct Case {
        const char* scene;
        bool season;
        const char* home;
    };
    // In the stadium the home state is the same in and out of season; in the house the season flag
    // chooses between the normal hub and the one between seasons.
    const std::vector<Case> cases = {{"Ceo_Stadium_Pro", true, "CEO_TournamentIdle"},
                                     {"Ceo_Stadium_Pro", false, "CEO_TournamentIdle"},
                                     {"House_Team_Mansion", true, "CEO_Idle"},
                                     {"House_Team_Mansion", false, "CEO_IdleInterSeason"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.season ? " in season" : " off season"));
        // The scene comes first because it builds a new data manager. A season flag set before
        // this call would be lost with the old one.
        enterScene(c.scene);
        data->setSeasonActive(c.season);
        startIn("CEO_TeamTask");
        controller->ManageEvent(std::make_shared<core::StopTaskEvent>());
        EXPECT_EQ(current(), c.home);
    }
}

TEST_F(ManagerFlowTest, NightWindowAndActionWindowFollowTheBalanceHours) {
    setBalance(2, 8, 23);
    auto* clock = startClockAt(0);
    auto at = [&](int hour, int minute) {
        clock->setCurrentDate(core::GameDate(2018, 1, 1, hour, minute));
    };
    struct Sleep {
        int hour, minute;
        bool force;
    };
    // The forced night includes its first minute and excludes its last hour mark: 2:00 and 7:59
    // force sleep, while 1:59 and 8:00 do not.
    for (const Sleep& s :
         std::vector<Sleep>{{2, 0, true}, {7, 59, true}, {1, 59, false}, {8, 0, false}}) {
        SCOPED_TRACE(std::to_string(s.hour) + ":" + std::to_string(s.minute));
        at(s.hour, s.minute);
        EXPECT_EQ(controller->HasToForceSleep(), s.force);
    }
    // 120 minutes from 21:30 end at 23:30, still within hour 23, so the action is allowed. From
    // 22:30 they would end at 00:30 on the next day, and the action is refused.
    at(21, 30);
    EXPECT_TRUE(controller->CanExecuteAction(120));
    at(22, 30);
    EXPECT_FALSE(controller->CanExecuteAction(120));
}

TEST_F(ManagerFlowTest, TeamTaskRefusedByTheWindowChangesNothing) {
    setBalance(2, 8, 23);
    auto* clock = startClockAt(0);
    clock->setCurrentDate(core::GameDate(2018, 1, 1, 22, 30));
    startIn("CEO_Idle");
    // The refusal must come before the state is changed, or the manager would be left in a task
    // that never began. The same call at 10:00 is accepted, so the hour alone makes the
    // difference.
    EXPECT_FALSE(controller->ExecuteTeamTask(nullptr));
    EXPECT_EQ(current(), "CEO_Idle");
    clock->setCurrentDate(core::GameDate(2018, 1, 1, 10, 0));
    EXPECT_TRUE(controller->ExecuteTeamTask(nullptr));
    EXPECT_EQ(current(), "CEO_TeamTask");
}

// The open screens are compared as a whole set, so a screen too many fails as surely as one
// missing. In season with a story manager the story panel is expected even in a state without a
// HUD: game over turns an open HUD into the story panel and its own screen.
TEST_F(ManagerFlowTest, HudHandlingOnEntry) {
    struct Case {
        const char* name;
        const char* state;
        bool season;
        bool story;
        std::set<ui::GUIType> open;
        std::set<ui::GUIType> after;
    };
    const ui::GUIType hud = ui::GUIType::HUD_CEO, interSeason = ui::GUIType::HUD_CEO_INTERSEASON,
                      story = ui::GUIType::CEO_HISTORY, tasks = ui::GUIType::CEO_3DTASKS;
    // The cases with a story manager come last: it is added once and stays.
    const std::vector<Case> cases = {
        {"no HUD closes the inter-season HUD",
         "CEO_PlayMatch",
         false,
         false,
         {interSeason},
         {ui::GUIType::CEO_PREMATCH}},
        {"HUD in season without a story", "CEO_Idle", true, false, {}, {hud, tasks}},
        {"HUD already open opens nothing",
         "CEO_Idle",
         true,
         true,
         {hud, story},
         {hud, story, tasks}},
        {"HUD in season opens the story panel", "CEO_Idle", true, true, {}, {hud, story, tasks}},
        {"no HUD in season keeps the story panel",
         "CEO_GameOver",
         true,
         true,
         {hud},
         {story, ui::GUIType::CEO_GAMEOVER}},
        {"HUD off season closes the story panel",
         "CEO_IdleInterSeason",
         false,
         true,
         {story},
         {interSeason}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.story && !GameMode_CEOHistory::Get())
            data->gameObject().addComponent<GameMode_CEOHistory>();
        // Entering a state reads the season flag to choose the HUD, so the flag has to be set
        // before startIn.
        data->setSeasonActive(c.season);
        // Replaces what the last case left open. If the state being left then closes a screen that
        // is not in the new set, the erase simply does nothing.
        port->open = c.open;
        startIn(c.state);
        EXPECT_EQ(port->open, c.after);
    }
}

TEST_F(ManagerFlowTest, InjectingIntoTheHubLogsAndEntersIt) {
    startIn("CEO_TeamTask");
    // Starts after the first change, so the error found below can only come from the change that
    // carries an event.
    engine::LogCapture log;
    controller->stateMachine()->ChangeState("CEO_Idle", core::StateChangeReason::ACTION, true,
                                            std::make_shared<core::StopTaskEvent>());
    // The hub takes no values on entry. The event is dropped with an error in the log, and the
    // change itself still has to happen.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Tried to inject values but state did not implement the function"));
    EXPECT_EQ(current(), "CEO_Idle");
}

TEST_F(ManagerFlowTest, ReturnScreenChainsThroughTheGenericStateToTheHub) {
    data->setSeasonActive(true);
    startIn("CEO_Idle");
    // The first screen is the one to open, the second the one to open when the first is closed.
    controller->ManageEvent(
        std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_PLAYERS, ui::GUIType::CEO_TEAM));
    ASSERT_EQ(current(), "CEO_ShowGenericGUI");
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    auto* generic = state<CEOState_ShowGenericGUI>();
    EXPECT_EQ(current(), "CEO_ShowGenericGUI");
    EXPECT_EQ(generic->guiType, ui::GUIType::CEO_TEAM);
    // The return screen is used up as it opens. If it stayed, closing CEO_TEAM would open CEO_TEAM
    // again and the hub would never be reached.
    EXPECT_EQ(generic->returnGuiType, ui::GUIType::NONE);
    EXPECT_TRUE(port->was("close CEO_PLAYERS"));
    EXPECT_FALSE(port->isScreenOpen(ui::GUIType::CEO_PLAYERS));

    // A tutorial step keeps the previous return screen.
    generic->returnGuiType = ui::GUIType::CEO_STRUCTURES;
    // The event re-enters the generic state from itself. The tutorial brings no return screen of
    // its own, so CEO_STRUCTURES set above must survive: closing the tutorial leads there, and the
    // next close leads to the hub.
    controller->ManageEvent(
        std::make_shared<CEOShowTutorialEvent>(DB::CEOMissionTutorial::TUTORIAL_CAMERA));
    EXPECT_EQ(generic->guiType, ui::GUIType::CEO_TUTORIAL);
    EXPECT_EQ(generic->returnGuiType, ui::GUIType::CEO_STRUCTURES);
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(generic->guiType, ui::GUIType::CEO_STRUCTURES);

    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(current(), "CEO_Idle");

    // The day summary closing without a round-one message ends the state at once.
    controller->ManageEvent(std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_TEAM));
    controller->ManageEvent(std::make_shared<CEOAlertStartCompetitionEvent>());
    EXPECT_EQ(current(), "CEO_Idle");
}

// The state opens the request it was sent, data and all, and a plain screen by its type.
TEST_F(ManagerFlowTest, TheGenericStateOpensTheRequestItWasSent) {
    data->setSeasonActive(true);
    startIn("CEO_Idle");
    controller->ManageEvent(std::make_shared<CEOShowGenericGUIEvent>(
        core::RivalTeamRequest{7, true}, ui::GUIType::CEO_TEAM));
    ASSERT_EQ(current(), "CEO_ShowGenericGUI");
    auto* generic = state<CEOState_ShowGenericGUI>();
    // The request names the team and not a screen, so the type is derived from the kind of
    // request.
    EXPECT_EQ(generic->guiType, ui::GUIType::CEO_NPC_TEAM);
    EXPECT_TRUE(port->was("show CEO_NPC_TEAM"));
    EXPECT_TRUE(port->was("rival team 7, stopping the task"));

    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
    EXPECT_EQ(generic->guiType, ui::GUIType::CEO_TEAM);
    // The return screen gets a plain request. If the old one were kept, the data of team 7 would
    // be handed to CEO_TEAM as well.
    EXPECT_TRUE(generic->request.plain());
    EXPECT_TRUE(port->was("show CEO_TEAM"));
}

TEST_F(ManagerFlowTest, AScreenThatDoesNotOpenLeadsOnAsIfClosed) {
    data->setSeasonActive(true);
    startIn("CEO_Idle");
    // Swapped in after the hub was entered, so the fake port served that entry and only the
    // screens requested from here on fail to open.
    standIn<core::ScreenService>(std::make_shared<core::NullScreenService>());
    engine::LogCapture log;
    // Neither the screen nor its return screen opens: the chain ends in the hub at once.
    controller->ManageEvent(
        std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_PLAYERS, ui::GUIType::CEO_TEAM));
    // An unopened screen will never send its close event, so waiting for one would hold the flow
    // for good. CEO_PLAYERS fails, then CEO_TEAM fails, and the hub is left as the end of the
    // chain.
    EXPECT_EQ(current(), "CEO_Idle");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "The screen CEO_PLAYERS cannot open"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "The screen CEO_TEAM cannot open"));
}

TEST_F(ManagerFlowTest, HiringScreenClosesIntoTheTeamScreen) {
    // No story: the marketing mission is never in progress here.
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        startIn("CEO_Idle");
        controller->ManageEvent(
            std::make_shared<CEOShowGUIHireStaffEvent>(CEOStaffType::Marketing));
        ASSERT_EQ(current(), "CEO_ShowHireStaffGUI");
        EXPECT_FALSE(state<CEOState_ShowHireStaffGUI>()->missionHireMkt);
        // Without the mission the answer makes no difference: ok and cancel both lead to the team
        // screen.
        controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(ok));
        EXPECT_EQ(current(), "CEO_ShowGenericGUI");
        EXPECT_EQ(state<CEOState_ShowGenericGUI>()->guiType, ui::GUIType::CEO_TEAM);
    }
    // With the mission in progress and ok, the sponsor selection follows.
    startIn("CEO_Idle");
    auto* hiring = state<CEOState_ShowHireStaffGUI>();
    controller->ManageEvent(std::make_shared<CEOShowGUIHireStaffEvent>(CEOStaffType::Marketing));
    // Set by hand after the state is entered, because entry without a story leaves the flag false,
    // as checked in the loop above.
    hiring->missionHireMkt = true;
    controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(true));
    EXPECT_EQ(state<CEOState_ShowGenericGUI>()->guiType, ui::GUIType::CEO_SELECT_SPONSORS);
}

TEST_F(ManagerFlowTest, QueuedAlertsComeOutInOrderAndAnswersGoHome) {
    data->setSeasonActive(true);
    std::vector<std::string> answered;
    controller->AddPendingAlertText("first", "d", false, [&](bool) { answered.push_back("1"); });
    // An alert may be queued without a callback.
    controller->AddPendingAlertText("second", "d", false, nullptr);
    auto first = controller->GetPendingAlertText();
    auto second = controller->GetPendingAlertText();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->title, "first");
    EXPECT_EQ(second->title, "second");
    // An empty queue gives null, which is how a caller knows that no alert is left.
    EXPECT_EQ(controller->GetPendingAlertText(), nullptr);

    startIn("CEO_Idle");
    // What comes out of the queue is itself the event that shows the alert, so it can be sent on
    // unchanged.
    controller->ManageEvent(first);
    ASSERT_EQ(current(), "CEO_ShowAlert");
    ASSERT_EQ(port->answers.size(), 1u);
    // One answer does two things: it runs the callback that was queued with the alert, then leaves
    // the alert state for the hub.
    port->answers[0](true);
    EXPECT_EQ(answered, std::vector<std::string>{"1"});
    EXPECT_EQ(current(), "CEO_Idle");
}

TEST_F(ManagerFlowTest, AlertLeftByAForcedChangeIsClosedAndItsLateAnswerIgnored) {
    data->setSeasonActive(true);
    int callbacks = 0;
    startIn("CEO_Idle");
    controller->ManageEvent(
        std::make_shared<CEOShowAlertEvent>("t", "d", false, [&](bool) { ++callbacks; }));
    ASSERT_EQ(current(), "CEO_ShowAlert");
    // Night takes over while the alert is still unanswered, so the alert state has to close its
    // own screen as it is left.
    controller->ManageEvent(std::make_shared<CEOTeamSleepEvent>());
    ASSERT_EQ(current(), "CEO_TeamSleep");
    EXPECT_TRUE(port->was("close CEO_ALERT"));
    // The port still holds the function after the state is gone. A late call must neither run the
    // caller's callback nor go home, since going home here would end the night.
    port->answers[0](true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(current(), "CEO_TeamSleep");
}

TEST_F(ManagerFlowTest, SaveRulesSeeTheControllersStateAndFlag) {
    ClubModeState club;
    startIn("CEO_Idle");
    EXPECT_EQ(club.managerStateName(), "CEO_Idle");
    EXPECT_TRUE(club.managerCanSave());
    // The state stays CEO_Idle, so the flag alone is what turns saving off.
    controller->setGameSaveable(false);
    EXPECT_FALSE(club.managerCanSave());
}

TEST_F(ManagerFlowTest, MemberScreenTakesItsHudFromTheEventAndHoldsTheCamera) {
    struct Case {
        const char* name;
        ui::GUIType gui;
        bool hasHud;
        ui::GUIType back;
        const char* opened;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"player info, back to the hub", ui::GUIType::CEO_PLAYER_INFO, true, ui::GUIType::NONE,
         "player info 7", "CEO_IdleInterSeason"},
        {"an unhandled type opens nothing and closes the HUD", ui::GUIType::CEO_TEAM, false,
         ui::GUIType::CEO_PLAYERS, nullptr, "CEO_ShowGenericGUI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startIn("CEO_IdleInterSeason");
        // Cleared, and the recorders below created, after the hub was entered, so that only what
        // the member screen does is counted.
        port->calls.clear();
        EventRecorder<LockCameraEvent> locks;
        EventRecorder<core::UnlockCameraEvent> unlocks;
        controller->ManageEvent(std::make_shared<CEOShowTMGUIEvent>(c.gui, 7, c.back, c.hasHud));
        ASSERT_EQ(current(), "CEO_ShowTMGUI");
        // This state takes its HUD setting from each event, so a value left from the case before
        // must not remain.
        EXPECT_EQ(state<CEOState_ShowTMGUI>()->HAS_HUD, c.hasHud);
        EXPECT_EQ(port->isScreenOpen(ui::GUIType::HUD_CEO_INTERSEASON), c.hasHud);
        // False in both cases for different reasons: player info goes through its own port call,
        // which does not touch the open set, and the unhandled type opens nothing.
        EXPECT_FALSE(port->isScreenOpen(c.gui));
        if (c.opened) {
            EXPECT_TRUE(port->was(c.opened));
        }
        // The camera is locked exactly once, while for the unlock only a minimum is asked. A
        // missing unlock would leave the camera held after the screen is gone.
        EXPECT_EQ(locks.events.size(), 1u);
        controller->ManageEvent(std::make_shared<core::ClickedCloseEvent>(false));
        // With NONE as the return screen the flow goes home, here to the hub between seasons. With
        // CEO_PLAYERS it goes on in the generic state.
        EXPECT_EQ(current(), c.after);
        EXPECT_GE(unlocks.events.size(), 1u);
    }
}

TEST_F(ManagerFlowTest, AlertCallbackThatChangesTheFlowStillEndsInTheHub) {
    startIn("CEO_IdleInterSeason");
    std::vector<std::string> seen;
    // The callback changes the state while the alert is still handling its answer. It records
    // CEO_SeasonEnd as the state in between, and once it returns the alert still goes home, so the
    // final state is the hub.
    controller->ManageEvent(std::make_shared<CEOShowAlertEvent>("t", "d", false, [&](bool) {
        controller->ManageEvent(std::make_shared<CEOShowEndSeasonEvent>());
        seen.push_back(current());
    }));
    ASSERT_EQ(port->answers.size(), 1u);
    port->answers[0](true);
    EXPECT_EQ(seen, std::vector<std::string>{"CEO_SeasonEnd"});
    EXPECT_EQ(current(), "CEO_IdleInterSeason");
}

TEST_F(ManagerFlowTest, ClockTicksCallTheEndOfDayHookOnlyInTheHubAtNight) {
    setBalance(2, 8, 23);
    auto* clock = startClockAt(0);
    struct Case {
        const char* state;
        int hour;
        bool called;
    };
    // Hour 3 lies in the forced night from 2 to 8 and hour 12 does not. In the sleep state the
    // night is already under way, so the hook must stay silent there even at 3.
    for (const Case& c : std::vector<Case>{
             {"CEO_Idle", 3, true}, {"CEO_Idle", 12, false}, {"CEO_TeamSleep", 3, false}}) {
        SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.hour));
        clock->setCurrentDate(core::GameDate(2018, 1, 1, c.hour, 0));
        startIn(c.state);
        // Cleared after the clock is set and the state entered, so that only the tick sent below
        // can leave a "day finished" entry.
        port->calls.clear();
        core::TimeTickEvent tick(clock->CurrentDate());
        core::GameMode_EventManager::TriggerEvent(tick);
        EXPECT_EQ(port->was("day finished"), c.called);
    }
}

TEST_F(ManagerFlowTest, ActionMayEndExactlyAtTheNextMatch) {
    setBalance(2, 8, 23);
    auto* clock = startClockAt(0);
    clock->setCurrentDate(core::GameDate(2018, 1, 1, 12, 0));
    // Team 5 is the club and plays as the second team. The winner 0 leaves the match undecided,
    // and the date is only a filler that is replaced below.
    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
         tableSection("kyn_league_match_data", {"id", "idTeam1", "idTeam2", "idTeamWinner", "date"},
                      {{"1", "8", "5", "0", "100"}}));
    auto match = DB::Ckyn_league_dataDAO::getMyNextMatch();
    ASSERT_NE(match, nullptr);
    // Dates count in days, so 120 of 1440 minutes put the match two hours ahead, at 14:00. From
    // 12:00 an action of 120 minutes ends exactly then and is allowed; one minute more runs into
    // the match and is refused. The evening limit is far off and plays no part.
    match->date = clock->GetTime() + 120.0f / 1440.0f;
    EXPECT_TRUE(controller->CanExecuteAction(120));
    EXPECT_FALSE(controller->CanExecuteAction(121));
}

}  // namespace
