/*
 * Checks the player controller base through a small derived controller that has two states and
 * logs the events handed to it. The fixture loads a scene whose game mode seats that controller,
 * and a frame is then run so that it starts up with the saved player id. Tests drive the state
 * machine, the static pending event, calendar events and the walk port, and read the outcome from
 * the event log or the current state. The last ones cover where a walk is aimed and the handlers
 * of a trigger zone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_core_fixture.h"
#include "core/player/delegate_on_collider_enter.h"
#include "core/player/player_controller_base.h"
#include "core/player/walk_ports.h"
#include "core/player/walking_event.h"
#include "core/player/walking_state.h"
#include "core/scene/world_info_game_mode.h"
#include "core/state/state_events.h"
#include "core/time/schedule_manager.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/story/story_state.h"
#include "support/stand_in.h"

using core::BaseEventPtr;
using core::PlayerControllerBase;

namespace {

// A walking state that records what reaches it.
class TestWalk : public core::WalkingState {
  public:
    std::string GetName() const override { return "Walk"; }
    void Reset() override { ++resets; }
    // Counts calls to Reset, so a test can tell how often the machine reset this state.
    int resets = 0;
};

// The second state, with no behaviour added, so that a walk has something to be entered from and
// left for.
class TestIdle : public core::BaseLogedState {
  public:
    std::string GetName() const override { return "Idle"; }
    void Reset() override {}
};

// The derived controller: its two states, and every event it is handed.
class TestController : public PlayerControllerBase {
  public:
    void InitPlayer(int playerID) override {
        initialisedWith = playerID;
        // The machine has to exist by the time the base calls InitPlayer. States are added under
        // their names, which SetInitialState and ChangeState use later.
        m_stateMachine->AddState(std::make_unique<TestIdle>());
        m_stateMachine->AddState(std::make_unique<TestWalk>());
    }
    void ManageEvent(const BaseEventPtr& e) override {
        // Logged before it is passed on, so events raised while the machine handles this one come
        // after it in the list.
        events.push_back(e);
        // An event may arrive before the machine has been made; it is then logged and goes no
        // further.
        if (m_stateMachine) m_stateMachine->ManageEvent(e);
    }
    // The cast holds because InitPlayer registers a TestWalk under this name.
    TestWalk* walk() { return static_cast<TestWalk*>(GetState("Walk")); }

    // -1 marks a controller that was never initialised, as 0 is an id GetPlayerId can return.
    int initialisedWith = -1;
    std::vector<BaseEventPtr> events;
};

// A game mode that seats the test's controller as the scene's player.
class SeatedMode : public core::GameMode_Base {
  public:
    void seat(PlayerControllerBase* player) { m_player = player; }
};

class PlayerControllerBaseTest : public GameCoreTest {
  protected:
    void SetUp() override {
        // Comes first because the lines below use the runtime that the base fixture provides.
        GameCoreTest::SetUp();
        rt().registerPrefab(core::ScheduleManager::kPersistentObjectPrefab,
                            core::ScheduleManager::buildPersistentObject);
        rt().registerPrefab("SeatedMode", [](engine::GameObject& o) {
            o.addComponent<SeatedMode>();
            o.addComponent<core::GameMode_DataManager>();
            o.addComponent<core::GameMode_EventManager>();
        });
        rt().registerScene("Seated", [](engine::Scene&) {
            auto* info =
                engine::GameObject::create("World_Info")->addComponent<core::World_Info_GameMode>();
            // Must equal the name of the prefab registered above, as the game mode is created from
            // it.
            info->gameModeAsset = "SeatedMode";
            info->audioListener = engine::Ref<engine::AudioListener>(
                engine::GameObject::create("Listener")->addComponent<engine::AudioListener>());
        });
        rt().loadScene("Seated");
        // The game mode is reached through GM::Get() in the tests, so loading has to finish before
        // any of them goes on.
        ASSERT_TRUE(runUntil([this] { return gameLoaded(); }));
    }

    // Builds a pawn with a listener anchor 2 units above it, seats its controller in the game mode
    // and runs one frame. Anchor and seat are set before that frame, because the controller starts
    // up in it and needs both.
    TestController* spawnPlayer() {
        auto* pawn = engine::GameObject::create("Pawn");
        auto* anchor = engine::GameObject::create("Ears");
        anchor->transform().setParent(&pawn->transform(), false);
        anchor->transform().localPosition = engine::Vec3{0, 2, 0};
        auto* player = pawn->addComponent<TestController>();
        player->audioListener_Anchor = engine::Ref<engine::GameObject>(anchor);
        // Valid because the scene's game mode is created from the SeatedMode prefab.
        static_cast<SeatedMode*>(core::GM::Get())->seat(player);
        rt().frame();
        return player;
    }
};

TEST_F(PlayerControllerBaseTest, ThePlayersIdIsTheSavedBioIdCutTowardsZero) {
    auto sheet = DB::DAO::player_history_sheet->getOrCreate("character_bio_id");
    // The id is stored as a float; 3.9 becomes 3, where rounding would give 4.
    sheet->Value = 3.9f;
    int locks = 0;
    struct Counter {
        int* count;
        // An unlocked event adds 1 and a locked one 100, so a total of 1 means exactly one
        // unlocked event and no locked one.
        void on(core::StateLockedEvent& e) { *count += e.locked ? 100 : 1; }
    } counter{&locks};
    core::GameMode_EventManager::AddListener<core::StateLockedEvent>(&counter, &Counter::on);
    TestController* player = spawnPlayer();
    // Removed as soon as the player has started, so later events are not counted and no call can
    // reach the local counter after the test.
    core::GameMode_EventManager::RemoveListener<core::StateLockedEvent>(&counter, &Counter::on);
    EXPECT_EQ(player->initialisedWith, 3);
    EXPECT_EQ(PlayerControllerBase::GetPlayerId(), 3);
    EXPECT_EQ(locks, 1) << "one unlocked event from the new machine";

    DB::DAO::player_history_sheet->Delete(sheet);
    // With the row gone the id is 0, and asking for it creates the row again, as the next check
    // shows.
    EXPECT_EQ(PlayerControllerBase::GetPlayerId(), 0);
    EXPECT_TRUE(DB::DAO::player_history_sheet->getByid(DB::DbString("character_bio_id")));
}

TEST_F(PlayerControllerBaseTest, TheListenerFollowsThePawnsAnchor) {
    TestController* player = spawnPlayer();
    engine::AudioListener* listener = core::GM::Get()->worldInfoParent->audioListener.get();
    ASSERT_TRUE(listener);
    EXPECT_EQ(listener->transform().parent(), &player->audioListener_Anchor->transform());
    // The world height of 2 comes from the anchor alone: the listener has no offset of its own, so
    // it moves exactly with the pawn.
    EXPECT_FLOAT_EQ(listener->transform().position().y, 2);
    EXPECT_FLOAT_EQ(listener->transform().localPosition.y, 0);
}

TEST_F(PlayerControllerBaseTest, QueriesFollowTheMachine) {
    TestController* player = spawnPlayer();
    // Before an initial state is set there is neither a current nor a previous state; the queries
    // answer false or an empty name instead of failing.
    EXPECT_FALSE(player->IsInState("Idle"));
    EXPECT_FALSE(player->IsPlayerStateLocked());
    EXPECT_FALSE(player->IsPreviousState("Idle"));
    EXPECT_EQ(player->GetCurrentStateName(), "");
    player->SetInitialState("Idle");
    player->ChangeState("Walk");
    EXPECT_TRUE(player->IsInState("Walk"));
    EXPECT_TRUE(player->IsPreviousState("Idle"));
    EXPECT_EQ(player->GetCurrentStateName(), "Walk");
    // The lock is set on the state, and the player reports it because that state is the current
    // one.
    player->walk()->setLocked(true);
    EXPECT_TRUE(player->IsPlayerStateLocked());
}

TEST_F(PlayerControllerBaseTest, APendingEventIsHandledOnce) {
    TestController* player = spawnPlayer();
    // With nothing pending this is a no-op and hands no empty event to the controller.
    player->ResolvePendingEvent();
    EXPECT_TRUE(player->events.empty());
    auto kept = std::make_shared<core::StopTaskEvent>();
    PlayerControllerBase::SetScenePendingEvent(std::make_shared<core::SuperCallEvent>());
    // There is a single pending slot, so this replaces the event stored just before, which is
    // never handled.
    PlayerControllerBase::SetScenePendingEvent(kept);
    player->ResolvePendingEvent();
    // The second call finds the slot already emptied, so the event is not handled twice.
    player->ResolvePendingEvent();
    ASSERT_EQ(player->events.size(), 1u);
    EXPECT_EQ(player->events[0], kept);
}

TEST_F(PlayerControllerBaseTest, AClosedScreenBecomesOneStopTask) {
    TestController* player = spawnPlayer();
    player->SetInitialState("Idle");
    player->ManageEvent(std::make_shared<core::ClickedCloseEvent>(true));
    // The first entry is the close event itself, the second the stop task raised while it was
    // handled.
    ASSERT_EQ(player->events.size(), 2u);
    // typeid on the dereferenced pointer gives the real type of the object, so an event derived
    // from StopTaskEvent would not pass.
    EXPECT_EQ(typeid(*player->events[1]), typeid(core::StopTaskEvent));
    player->ManageStopTaskRequest();
    EXPECT_EQ(typeid(*player->events.back()), typeid(core::ClickedStopTaskEvent));
    EXPECT_EQ(player->events.size(), 3u) << "only the exact close event asks to stop";
}

TEST_F(PlayerControllerBaseTest, AWalkHasArrivedFromTheArrivalUntilItIsLeft) {
    TestController* player = spawnPlayer();
    player->SetInitialState("Idle");
    player->ChangeState("Walk");
    TestWalk* walk = player->walk();
    EXPECT_FALSE(walk->HasArrived());
    player->ManageEvent(std::make_shared<core::ReachedDestinationEvent>());
    EXPECT_TRUE(walk->HasArrived());
    player->ChangeState("Idle");
    // Leaving the walk calls Reset once but does not clear the arrival; entering it again does.
    EXPECT_TRUE(walk->HasArrived());
    EXPECT_EQ(walk->resets, 1);
    player->ChangeState("Walk");
    EXPECT_FALSE(walk->HasArrived()) << "a new visit starts without arrival";
}

TEST_F(PlayerControllerBaseTest, DueStoryMatchesStartTheirScriptedCall) {
    TestController* player = spawnPlayer();
    // Builds a fresh event on each call, with a friendly match between two history matches.
    auto dueEvent = [] {
        core::CalendarEvent due;
        for (auto type :
             {core::CalendarDateType::NEXT_HISTORY_MATCH, core::CalendarDateType::FRIENDLY_MATCH,
              core::CalendarDateType::NEXT_HISTORY_MATCH})
            due.calendarDates.push_back(
                std::make_shared<core::CalendarDate>(core::GameDate(), type));
        return due;
    };
    // The dates alone are not enough: a call needs a row of the same calendar type in the table.
    core::GameMode_EventManager::TriggerEvent(dueEvent());
    EXPECT_TRUE(player->events.empty()) << "no scripted call in the table";

    auto call = std::make_shared<DB::CHistory_Future_Calls>();
    call->calendarType = DB::DbString("NEXT_HISTORY_MATCH");
    call->callerId = 4;
    call->dialogueName = DB::DbString("call_before_match");
    DB::DAO::History_Future_Calls->save(call);
    core::GameMode_EventManager::TriggerEvent(dueEvent());
    // Three dates give two events: each history match finds the row, while the friendly match has
    // none of its type.
    ASSERT_EQ(player->events.size(), 2u);
    EXPECT_EQ(typeid(*player->events[0]), typeid(core::SuperCallEvent));

    engine::destroyImmediate(&player->gameObject());
    // The controller is gone, so the event must no longer be delivered to it. The player pointer
    // is dangling here, which is why nothing is checked through it.
    core::GameMode_EventManager::TriggerEvent(dueEvent());
}

TEST_F(PlayerControllerBaseTest, ACallWithoutCallerOrDialogueCallsNobody) {
    TestController* player = spawnPlayer();
    struct Case {
        int callerId;
        const char* dialogue;
    };
    // Each case leaves out one half of the call, so either one missing is enough to stop it.
    for (const Case& c : {Case{0, "call_before_match"}, Case{4, ""}}) {
        SCOPED_TRACE(c.callerId);
        // Removes the previous case's row, so the event can match only the row saved in this turn.
        DB::DAO::History_Future_Calls->clear();
        auto call = std::make_shared<DB::CHistory_Future_Calls>();
        call->calendarType = DB::DbString("NEXT_HISTORY_MATCH");
        call->callerId = c.callerId;
        call->dialogueName = DB::DbString(c.dialogue);
        DB::DAO::History_Future_Calls->save(call);
        core::CalendarEvent due;
        due.calendarDates.push_back(std::make_shared<core::CalendarDate>(
            core::GameDate(), core::CalendarDateType::NEXT_HISTORY_MATCH));
        core::GameMode_EventManager::TriggerEvent(due);
        EXPECT_TRUE(player->events.empty());
    }
}

// A world whose clicked objects all have a prop, a character when the name says so.
class PropWorld : public core::WalkPort {
  public:
    engine::Transform* startAction = nullptr;
    PropTarget propOf(engine::GameObject& object) override {
        // This name gets an empty target, as if the object had no prop; the other names share the
        // one approach point.
        if (object.name() == "Plain") return {};
        return {true, object.name() == "Character", startAction};
    }
    // Walking events only ask where to go in these tests, so moving does nothing.
    void MoveTo(core::PawnLocomotionController*, engine::Vec3, const engine::Quat*) override {}
};

TEST_F(PlayerControllerBaseTest, AWalkAimsAtTheApproachPointOfWhatWasClicked) {
    // Installed before the first walking event is made, since its constructor looks up the clicked
    // object's prop.
    PropWorld& world = *standIn<core::WalkPort>(std::make_shared<PropWorld>());
    auto* approach = engine::GameObject::create("StartAction");
    approach->transform().setPosition({3, 0, 4});
    world.startAction = &approach->transform();
    struct Case {
        const char* name;
        float x;
        float distance;
    };
    // The point (3, 0, 4) lies sqrt(9 + 16) = 5 from the origin, where the clicked objects stand.
    // The chair is approached at the same point but has a distance of 0, and the object without a
    // prop keeps its own position.
    for (Case c : {Case{"Character", 3, 5}, Case{"Chair", 3, 0}, Case{"Plain", 0, 0}}) {
        SCOPED_TRACE(c.name);
        auto* clicked = engine::GameObject::create(c.name);
        core::WalkingEvent walk(&clicked->transform());
        EXPECT_FLOAT_EQ(walk.DestinationPosition.x, c.x);
        EXPECT_FLOAT_EQ(walk.Distance, c.distance);
        EXPECT_FALSE(walk.CanGo);
    }
    // The cast selects the constructor taking a transform; a null one gives the zero position as
    // destination.
    core::WalkingEvent nowhere(static_cast<engine::Transform*>(nullptr));
    EXPECT_FLOAT_EQ(nowhere.DestinationPosition.magnitude(), 0);
}

TEST_F(PlayerControllerBaseTest, ATriggerZoneCallsItsHandlersInOrder) {
    auto* zone = engine::GameObject::create("Zone")->addComponent<core::DelegateOnColliderEnter>();
    engine::LogCapture log;
    // The zone makes do without a collider, and with no handlers it still logs the trigger.
    zone->OnTriggerEnter(nullptr);
    EXPECT_TRUE(log.contains("Triggered delegate"));
    std::string calls;
    zone->handlers.push_back([&] { calls += "a"; });
    zone->handlers.push_back([&] { calls += "b"; });
    zone->OnTriggerEnter(nullptr);
    // Handlers run in the order they were added; the first trigger came before either was there
    // and left no trace in the text.
    EXPECT_EQ(calls, "ab");
}

}  // namespace
