/*
 * Runs the state machine with states that write their calls into one journal, while a recorder on
 * the event bus collects announced changes and lock writes. A test builds a machine on its stack,
 * adds states, sets the first one and then asks for changes. Journal order shows when a state was
 * left and entered, recorder order when a change was published; the two can differ when a hook
 * asks for another change. The fixture owns the journal and the recorder, so both outlive the
 * machines of a test.
 */
#include "core/state/h_state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "core/ports/core_ports.h"
#include "core/state/state_events.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "support/stand_in.h"

using core::BaseEventPtr;
using core::BaseState;
using core::ClickedCloseEvent;
using core::GameMode_EventManager;
using core::HStateMachine;
using core::PlayerChangeStateEvent;
using core::StateChangeReason;
using core::StateLockedEvent;
using core::StopTaskEvent;
using core::SuperCallEvent;
using core::TMChangeStateEvent;

namespace {

using MachineType = HStateMachine::MachineType;

// A state that writes its calls into a shared journal.
class JournalState : public BaseState {
  public:
    // The journal is held by reference and shared by the states of a test, so it has to outlive
    // them.
    JournalState(std::string name, std::vector<std::string>& journal, int priority = 0)
        : name_(std::move(name)), journal_(journal) {
        Priority = priority;
    }

    // The entry is noted before the hook runs, so whatever a change asked for by the hook writes
    // comes after it in the journal.
    void OnEnter() override {
        note("enter");
        if (onEnter) onEnter();
    }
    void OnUpdate(float) override { note("update"); }
    // The flag takes its after-exit value before the hook runs, so the hook and a later HasArrived
    // both see the state as left. By default a state counts as arrived once it has been left.
    void OnExit() override {
        note("exit");
        arrived = arrivedAfterExit;
        if (onExit) onExit();
    }
    void ManageEvent(const BaseEventPtr&) override { note("event"); }
    std::string GetName() const override { return name_; }
    bool HasArrived() override { return arrived; }

    // Optional hooks, skipped when empty. They let a test ask for another change from inside
    // OnEnter or OnExit.
    std::function<void()> onEnter, onExit;
    bool arrived = false;
    bool arrivedAfterExit = true;

  private:
    void note(const char* what) { journal_.push_back(name_ + ":" + what); }
    std::string name_;
    std::vector<std::string>& journal_;
};

// Takes injected events.
class InjectedState : public JournalState {
  public:
    using JournalState::JournalState;
    // Keeps the shared pointer itself, so a test can check that the very same event object
    // arrived.
    void InjectValues(const BaseEventPtr& e) override { injected = e; }
    // Counted apart from the journal, so a direct load can be told from a normal OnEnter.
    void OnEnterDirect() { ++directEntries; }
    BaseEventPtr injected;
    int directEntries = 0;
};

// Records what the machine reports on the bus.
struct BusRecorder {
    std::vector<std::string> changes;  // "old>new" (player) or "id:old>new" (members)
    // Gets one flag for each change event of either kind, in the order of arrival.
    std::vector<bool> arrived;
    std::vector<bool> locks;

    void onPlayer(PlayerChangeStateEvent& e) {
        changes.push_back(e.oldState + ">" + e.newState);
        arrived.push_back(e.hasArrived);
    }
    // The id in front tells member events from player events: a change of member 42 is stored as
    // 42:Work>Rest.
    void onMember(TMChangeStateEvent& e) {
        changes.push_back(std::to_string(e.idPlayer) + ":" + e.oldState + ">" + e.newState);
        arrived.push_back(e.hasArrived);
    }
    void onLocked(StateLockedEvent& e) { locks.push_back(e.locked); }
};

class StateMachineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        // The component goes in before the listeners, which are registered through static calls on
        // the event manager. The registrations hold the address of a fixture member, so they must
        // not outlive this fixture.
        engine::GameObject::create("GameMode")->addComponent<GameMode_EventManager>();
        GameMode_EventManager::AddListener<PlayerChangeStateEvent>(&bus, &BusRecorder::onPlayer);
        GameMode_EventManager::AddListener<TMChangeStateEvent>(&bus, &BusRecorder::onMember);
        GameMode_EventManager::AddListener<StateLockedEvent>(&bus, &BusRecorder::onLocked);
    }
    void TearDown() override {
        engine::Runtime::reset();  // the bus holds this fixture's recorder
    }

    // The machine takes ownership and the returned pointer is borrowed from it. For a name already
    // present AddState returns the earlier state, so the cast holds only if that one is a
    // JournalState too.
    JournalState* add(HStateMachine& m, const std::string& name, int priority = 0) {
        return static_cast<JournalState*>(
            m.AddState(std::make_unique<JournalState>(name, journal, priority)));
    }

    std::vector<std::string> journal;
    BusRecorder bus;
    engine::LogCapture log;
};

TEST_F(StateMachineTest, LockPriorityAndForceDecideTheChange) {
    struct Case {
        const char* label;
        int currentPriority;
        bool currentLocked;
        int nextPriority;
        bool force;
        bool changes;
        const char* refusal;  // the information line of a refused change
    };
    // An unforced change needs an unlocked current state and a next priority at least as high: 1
    // to 1 passes, 10 to 1 does not. The lock outranks the priority: the locked row with -1
    // reports the lock, and even 999 does not get past it. Force overrides both.
    const Case cases[] = {
        {"equal priority", 1, false, 1, false, true, nullptr},
        {"higher priority", 1, false, 10, false, true, nullptr},
        {"lower priority", 10, false, 1, false, false,
         "State A has a higher priority to state B. So there WON'T be a state change"},
        {"negative next", 1, false, -1, false, false,
         "State A has a higher priority to state B. So there WON'T be a state change"},
        {"locked, higher next", 1, true, 999, false, false,
         "State A is LOCKED so no change to : B"},
        {"locked, lower next", 1, true, -1, false, false, "State A is LOCKED so no change to : B"},
        {"locked, forced", 1, true, 1, true, true, nullptr},
        {"lower priority, forced", 999, false, -1, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        journal.clear();
        bus.changes.clear();
        log.clear();
        // A new machine for each row keeps a lock or a current state from leaking into the next
        // row. The journal, recorder and log belong to the fixture, so they are cleared by hand.
        HStateMachine m(MachineType::PLAYER, 7);
        auto* a = add(m, "A", c.currentPriority);
        add(m, "B", c.nextPriority);
        m.SetInitialState("A");
        a->setLocked(c.currentLocked);
        // Drops the A:enter of the initial state, so the journal holds only what the change
        // causes.
        journal.clear();

        m.ChangeState("B", StateChangeReason::ACTION, c.force);

        // The refusal text is null in the rows that do change, so it may be read only in the other
        // branch.
        if (c.changes) {
            EXPECT_EQ(m.currentStateName(), "B");
            EXPECT_EQ(m.previousStateName(), "A");
            EXPECT_EQ(journal, (std::vector<std::string>{"A:exit", "B:enter"}));
            EXPECT_EQ(bus.changes, std::vector<std::string>{"A>B"});
            EXPECT_TRUE(
                log.contains(engine::LogLevel::Info, "Changing state PLAYER from: A to : B"));
        } else {
            EXPECT_EQ(m.currentStateName(), "A");
            EXPECT_TRUE(journal.empty());
            EXPECT_TRUE(bus.changes.empty());
            EXPECT_TRUE(log.contains(engine::LogLevel::Info, c.refusal));
        }
    }
}

TEST_F(StateMachineTest, FirstChangeActsAsTheInitialState) {
    HStateMachine m(MachineType::TEAM_MEMBER, 3);
    add(m, "High", 999);
    add(m, "Low", -1);
    m.ChangeState("Low");  // not forced, lowest priority: still entered
    EXPECT_EQ(m.currentStateName(), "Low");
    // With no state before it, the first state is recorded as its own predecessor. Entering it
    // runs OnEnter but sends no change event.
    EXPECT_EQ(m.previousStateName(), "Low");
    EXPECT_EQ(journal, std::vector<std::string>{"Low:enter"});
    EXPECT_TRUE(bus.changes.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Set Initial State TEAM MEMBER: Low"));

    // A second initial state is ignored.
    m.SetInitialState("High");
    EXPECT_EQ(m.currentStateName(), "Low");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(StateMachineTest, ForcedChangeToTheCurrentStateWarnsAndReenters) {
    HStateMachine m(MachineType::PLAYER, 7);
    add(m, "A");
    m.SetInitialState("A");
    journal.clear();

    // Being current already does not stop the change: A is left and entered again, and the event
    // names it on both sides.
    m.ChangeState("A", StateChangeReason::ACTION, true);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "exit state is the same as the new state"));
    EXPECT_EQ(journal, (std::vector<std::string>{"A:exit", "A:enter"}));
    EXPECT_EQ(bus.changes, std::vector<std::string>{"A>A"});

    // Not forced: re-entered as well, without the warning.
    log.clear();
    m.ChangeState("A");
    EXPECT_FALSE(log.containsPart("exit state is the same"));
    EXPECT_EQ(bus.changes.size(), 2u);
}

TEST_F(StateMachineTest, ChangeEventCarriesOwnerAndOldStatesArrivalAfterExit) {
    HStateMachine member(MachineType::STAFF_MEMBER, 42);
    auto* a = add(member, "Work");
    add(member, "Rest");
    member.SetInitialState("Work");
    // Starts as true and turns false in OnExit, so the false in the event can only have been read
    // after the exit.
    a->arrived = true;
    a->arrivedAfterExit = false;  // HasArrived is asked after OnExit
    member.ChangeState("Rest");
    EXPECT_EQ(bus.changes, std::vector<std::string>{"42:Work>Rest"});
    EXPECT_EQ(bus.arrived, std::vector<bool>{false});
    EXPECT_TRUE(
        log.contains(engine::LogLevel::Info, "Changing state STAFF MEMBER from: Work to : Rest"));

    // A state without its own HasArrived reports true.
    struct Plain : BaseState {
        void OnEnter() override {}
        void OnUpdate(float) override {}
        void OnExit() override {}
        void ManageEvent(const BaseEventPtr&) override {}
        std::string GetName() const override { return "Plain"; }
    };
    HStateMachine player(MachineType::PLAYER, 5);
    player.AddState(std::make_unique<Plain>());
    add(player, "Next");
    player.SetInitialState("Plain");
    player.ChangeState("Next");
    // The recorder still holds the staff member's change from above, so only the last entries are
    // looked at.
    EXPECT_EQ(bus.changes.back(), "Plain>Next");
    EXPECT_TRUE(bus.arrived.back());
}

TEST_F(StateMachineTest, EveryLockWriteIsAnnounced) {
    HStateMachine m(MachineType::PLAYER, 7);  // construction writes false once
    auto* a = add(m, "A");
    a->setLocked(true);
    // Writing the value already held is announced again. Listeners hear of writes, not of changes
    // in value, and must cope with repeats.
    a->setLocked(true);
    a->setLocked(false);
    EXPECT_EQ(bus.locks, (std::vector<bool>{false, true, true, false}));
}

TEST_F(StateMachineTest, DuplicateNameKeepsTheFirstState) {
    HStateMachine m(MachineType::PLAYER, 7);
    auto* first = add(m, "A", 1);
    // AddState hands back the state already stored under the name; the new one, with priority 50,
    // does not replace it.
    auto* again = add(m, "A", 50);
    EXPECT_EQ(first, again);
    EXPECT_EQ(m.GetState("A")->Priority, 1);
    EXPECT_EQ(m.GetState("missing"), nullptr);
}

TEST_F(StateMachineTest, LoadStateDirectResumesWithoutExitOrEvent) {
    HStateMachine m(MachineType::TEAM_MEMBER, 9);
    add(m, "Idle");
    auto* saved =
        static_cast<InjectedState*>(m.AddState(std::make_unique<InjectedState>("Train", journal)));
    m.SetInitialState("Idle");
    journal.clear();
    auto why = std::make_shared<StopTaskEvent>();

    // The direct load hands over the event through InjectValues and enters Train by OnEnterDirect,
    // in place of the usual exit, enter and change event. The previous state is still updated,
    // here to Idle.
    m.LoadStateDirect(saved, "Train", why);
    EXPECT_EQ(m.currentStateName(), "Train");
    EXPECT_EQ(m.previousStateName(), "Idle");
    EXPECT_TRUE(journal.empty());  // neither Idle:exit nor Train:enter
    EXPECT_EQ(saved->directEntries, 1);
    EXPECT_EQ(saved->injected, why);
    EXPECT_TRUE(bus.changes.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "LoadStateDirect : Train"));
}

TEST_F(StateMachineTest, NestedChangeFromOnEnterIsAnnouncedFirst) {
    HStateMachine m(MachineType::PLAYER, 7);
    add(m, "A");
    auto* b = add(m, "B");
    add(m, "C");
    // Runs inside the change to B, when A has been left and B is current. The nested change to C
    // is carried out completely, its event included, before the outer one gets to announce itself.
    b->onEnter = [&] { m.ChangeState("C"); };
    m.SetInitialState("A");
    journal.clear();

    m.ChangeState("B");
    EXPECT_EQ(m.currentStateName(), "C");
    EXPECT_EQ(journal, (std::vector<std::string>{"A:exit", "B:enter", "B:exit", "C:enter"}));
    // The outer event comes last and still reads A>B although C is current by then, so a listener
    // cannot take the newest event for the current state.
    EXPECT_EQ(bus.changes, (std::vector<std::string>{"B>C", "A>B"}));
}

// A state whose exit routes the flow (a clock jump firing a calendar entry) is left once; the
// change it asked for follows the one under way.
TEST_F(StateMachineTest, AChangeAskedForWhileAStateIsLeftFollowsTheChangeUnderWay) {
    HStateMachine m(MachineType::PLAYER, 7);
    auto* a = add(m, "A");
    add(m, "B");
    add(m, "C");
    // Asked for during A's exit, the change to C waits: B is still entered first, and A>B is
    // announced before B>C. A request from OnEnter, as in the test above, runs at once instead.
    // A:exit shows up only once in the journal.
    a->onExit = [&] { m.ChangeState("C"); };
    m.SetInitialState("A");
    journal.clear();

    m.ChangeState("B");
    EXPECT_EQ(m.currentStateName(), "C");
    EXPECT_EQ(journal, (std::vector<std::string>{"A:exit", "B:enter", "B:exit", "C:enter"}));
    EXPECT_EQ(bus.changes, (std::vector<std::string>{"A>B", "B>C"}));
}

// That change is judged against the state entered: a locked one (the game over, the board's
// advice) is not left by it, a forced change still leaves it.
TEST_F(StateMachineTest, AChangeAskedForWhileAStateIsLeftKeepsTheLockOfTheStateEntered) {
    for (bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced" : "unforced");
        HStateMachine m(MachineType::PLAYER, 7);
        auto* a = add(m, "A");
        auto* b = add(m, "B");
        add(m, "C");
        a->onExit = [&] { m.ChangeState("C", StateChangeReason::ACTION, forced); };
        // B locks itself on entry, before the waiting change is judged. Unforced, that change is
        // refused and B stays; forced, it goes on to C.
        b->onEnter = [&] { b->setLocked(true); };
        m.SetInitialState("A");

        // This force counts for the change to B alone: in the first round the request for C does
        // not inherit it, or B's lock would not hold.
        m.ChangeState("B", StateChangeReason::ACTION, true);
        EXPECT_EQ(m.currentStateName(), forced ? "C" : "B");
    }
}

TEST_F(StateMachineTest, InjectionReachesTheStateOrLogsAndGoesOn) {
    HStateMachine m(MachineType::PLAYER, 7);
    add(m, "A");
    auto* taker =
        static_cast<InjectedState*>(m.AddState(std::make_unique<InjectedState>("Taker", journal)));
    add(m, "Plain");
    auto close = std::make_shared<ClickedCloseEvent>(true);
    m.SetInitialState("A");

    m.ChangeState("Taker", StateChangeReason::ACTION, false, close);
    EXPECT_EQ(taker->injected, close);

    // JournalState does not override InjectValues, so the machine logs an error and the event does
    // not reach the state, yet the change itself goes through.
    m.ChangeState("Plain", StateChangeReason::ACTION, false, close);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "Tried to inject values but state did not implement the function"));
    EXPECT_EQ(m.currentStateName(), "Plain");
}

TEST_F(StateMachineTest, EventsAndTicksReachOnlyTheCurrentState) {
    HStateMachine m(MachineType::PLAYER, 7);
    add(m, "A");
    add(m, "B");
    m.ManageEvent(std::make_shared<SuperCallEvent>());  // no current state: nothing
    m.OnUpdate(0.1f);
    EXPECT_TRUE(journal.empty());
    m.SetInitialState("A");
    journal.clear();
    m.ManageEvent(std::make_shared<SuperCallEvent>());
    m.OnUpdate(0.1f);
    // B is registered too but gets neither call.
    EXPECT_EQ(journal, (std::vector<std::string>{"A:event", "A:update"}));
}

TEST_F(StateMachineTest, RefusedStoryChangesAreQueuedOthersForgotten) {
    HStateMachine m(MachineType::PLAYER, 7);
    auto* a = add(m, "A");
    add(m, "B");
    add(m, "C");
    m.SetInitialState("A");
    a->setLocked(true);
    // The lock refuses both changes, and the reason decides what is kept: the STORY_EVENT request
    // leaves its state name in the queue, the ACTION request leaves nothing.
    m.ChangeState("B", StateChangeReason::STORY_EVENT);
    m.ChangeState("C", StateChangeReason::ACTION);
    EXPECT_EQ(m.stateQueue(), std::vector<std::string>{"B"});
    a->setLocked(false);
    EXPECT_EQ(m.currentStateName(), "A");  // never retried
}

// Without the curtain's asset (no screen layouts here) a transition changes at once.
TEST_F(StateMachineTest, CurtainTransitionChangesAtOnceWithoutACurtain) {
    HStateMachine m(MachineType::PLAYER, 7);
    add(m, "A");
    add(m, "Wardrobe")->WithTransition = true;
    m.SetInitialState("A");
    m.ChangeState("Wardrobe");
    EXPECT_EQ(m.currentStateName(), "Wardrobe");
    // The flag is set even though no curtain was shown.
    EXPECT_TRUE(m.LastStateInitiatedTransition);
    EXPECT_EQ(bus.changes, std::vector<std::string>{"A>Wardrobe"});
    EXPECT_TRUE(log.containsPart("No curtain"));
    // This path logs its line without the machine type; a plain change of this machine has PLAYER
    // after the word state.
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Changing state from: A to : Wardrobe"));
}

// Counts the story player's prop hand-overs.
class CountingStoryPlayer : public core::StoryPlayerPort {
  public:
    void AutorizeInteractingPropChange() override { ++authorizations; }
    int authorizations = 0;
};

TEST_F(StateMachineTest, CharacterOneAuthorizesThePropBeforeAChange) {
    // Puts the counter in place of the story player port and keeps a pointer to it, through which
    // the test reads the count.
    auto* story = standIn<core::StoryPlayerPort>(std::make_shared<CountingStoryPlayer>());
    // The value -1 means that B's hook has not run. That keeps it apart from 0, which would mean a
    // hook run before any authorization.
    int authorizedBeforeEnter = -1;
    HStateMachine one(MachineType::PLAYER, 1);
    add(one, "A");
    add(one, "B")->onEnter = [&] { authorizedBeforeEnter = story->authorizations; };
    one.SetInitialState("A");
    one.ChangeState("B");
    EXPECT_EQ(authorizedBeforeEnter, 1);

    HStateMachine other(MachineType::PLAYER, 2);
    add(other, "A");
    add(other, "B");
    other.SetInitialState("A");
    // The machine type is the same as before, so the id is what separates the two: with id 2 the
    // count stays where it was.
    other.ChangeState("B");
    EXPECT_EQ(story->authorizations, 1) << "only the story player's machine asks";
}

}  // namespace
