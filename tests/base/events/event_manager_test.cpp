/*
 * Checks the order, lifetime and re-entrancy rules of the event bus by comparing a text journal
 * with an expected one. Probes are listener components that write their name when called and then
 * run an optional hook, which lets a script add, remove, destroy or raise in the middle of a
 * dispatch. The fixture builds one bus and four unregistered probes, and its raise() ends each
 * dispatch with "|". Most rules are rows of a table run by one test; log output, exceptions and
 * replaced buses have tests of their own.
 */
#include "base/events/event_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

using core::GameEvent;
using core::GameMode_EventManager;

namespace {

struct EventA : GameEvent {};
struct EventB : GameEvent {};
// Inherits from EventA to show that listeners are found by exact class and not through the base.
struct DerivedA : EventA {};

// A free function has no object to hold the journal, so it goes through this pointer. It is set
// only between SetUp and TearDown, and freeListener must not be called outside that span.
std::vector<std::string>* g_journal = nullptr;
void freeListener(const EventA&) {
    g_journal->push_back("F");
}

// A listener component: records its name and then runs its hook.
class Probe : public engine::Component {
  public:
    Probe(std::string name, std::vector<std::string>& journal)
        : name(std::move(name)), journal(journal) {}
    void onA(const EventA&) { hit(); }
    // Takes its event by non-const reference, unlike the other two handlers, so both handler
    // shapes get registered.
    void onB(EventB&) { hit(); }
    void onDerived(const DerivedA&) { hit(); }
    void onDestroy() override {
        // Runs while the owner is already being destroyed, so the bus has to accept a removal at
        // that moment.
        if (removeOnDestroy) GameMode_EventManager::RemoveListener<EventA>(this, &Probe::onA);
    }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> hook;
    bool removeOnDestroy = false;

  private:
    void hit() {
        journal.push_back(name);
        // The name is written before the hook runs, so whatever the hook raises appears after it:
        // "P0 P2 P1" means that P2 ran inside P0's call.
        if (hook) hook();
    }
};

// The members are public because the scripts of the case table work on the fixture from outside.
class BusTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        engine::Runtime::get().setFixedDelta(1.0f / 60.0f);
        gameMode = engine::GameObject::create("GameMode");
        // The bus has to exist before a script registers anything; without one a registration has
        // no effect.
        bus = gameMode->addComponent<GameMode_EventManager>();
        for (int i = 0; i < 4; ++i) {
            auto* object = engine::GameObject::create("P" + std::to_string(i));
            p[i] = object->addComponent<Probe>("P" + std::to_string(i), journal);
        }
        g_journal = &journal;
    }
    void TearDown() override {
        engine::Runtime::reset();  // the probes write into this fixture's journal
        g_journal = nullptr;
    }

    // A registration is identified by the probe together with the method, so these three helpers
    // all speak of the same entry.
    void addA(int i) { GameMode_EventManager::AddListener<EventA>(p[i], &Probe::onA); }
    void removeA(int i) { GameMode_EventManager::RemoveListener<EventA>(p[i], &Probe::onA); }
    bool hasA(int i) { return GameMode_EventManager::HasListener<EventA>(p[i], &Probe::onA); }
    // Raises the event and closes the dispatch's part of the journal with "|".
    template <class E>
    void raise() {
        E event;
        GameMode_EventManager::TriggerEvent(event);
        // Reached only if the dispatch returns; an exception from a listener would leave the
        // marker out.
        journal.push_back("|");
    }
    std::string journalText() const {
        std::string out;
        for (const auto& s : journal)
            out += (out.empty() ? "" : " ") + s;
        return out;
    }

    engine::GameObject* gameMode = nullptr;
    GameMode_EventManager* bus = nullptr;
    std::array<Probe*, 4> p{};
    std::vector<std::string> journal;
};

struct BusCase {
    const char* name;
    std::function<void(BusTest&)> script;  // registers, raises, mutates
    // Compared with the whole journal, markers included, so an extra or missing call fails the
    // case.
    const char* expected;
};

const std::vector<BusCase>& busCases();

const std::vector<BusCase>& busCases() {
    using T = BusTest;
    static const std::vector<BusCase> list = {
        {"listeners run in registration order",
         [](T& c) {
             c.addA(2), c.addA(0), c.addA(1);
             c.raise<EventA>();
         },
         "P2 P0 P1 |"},
        {"only the exact class is reached",
         [](T& c) {
             c.addA(0);
             GameMode_EventManager::AddListener<DerivedA>(c.p[1], &Probe::onDerived);
             c.raise<DerivedA>();
             c.raise<EventA>();
         },
         "P1 | P0 |"},
        {"a class raised unheard is heard once listened to, and again after its list emptied",
         [](T& c) {
             c.raise<EventA>();
             c.addA(0);
             c.raise<EventA>();
             c.removeA(0);
             // The list exists but is empty, so only the marker is written: the lone "|" between
             // "P0 |" and "P1 |".
             c.raise<EventA>();
             c.addA(1);
             c.raise<EventA>();
         },
         "| P0 | | P1 |"},
        {"an event raised by a reference to its base class reaches its own class",
         [](T& c) {
             c.addA(0);
             GameMode_EventManager::AddListener<DerivedA>(c.p[1], &Probe::onDerived);
             DerivedA derived;
             EventA& asBase = derived;
             // The static type is EventA but the object is a DerivedA, and the class of the object
             // decides, so P0 stays silent. Neither this call nor Notify writes a marker, which is
             // why the journal starts with "P1 P1 P0 |".
             GameMode_EventManager::TriggerEvent(asBase);
             GameMode_EventManager::Notify(static_cast<EventA&&>(derived));
             c.raise<EventA>();
         },
         "P1 P1 P0 |"},
        {"a second registration keeps the first place; re-adding after removal goes last",
         [](T& c) {
             // The third add is a duplicate: it neither moves P0 nor makes it run twice.
             c.addA(0), c.addA(1), c.addA(0);
             c.raise<EventA>();
             // Removal gives up the place, so P0 now comes after P1.
             c.removeA(0), c.addA(0);
             c.raise<EventA>();
         },
         "P0 P1 | P1 P0 |"},
        {"a once-listener runs in the first dispatch only",
         [](T& c) {
             GameMode_EventManager::AddListenerOnce<EventA>(c.p[0], &Probe::onA);
             c.addA(1);
             c.raise<EventA>();
             c.raise<EventA>();
         },
         "P0 P1 | P1 |"},
        {"a once-registration of a normal listener leaves it normal",
         [](T& c) {
             c.addA(0);
             // P0 is registered already, so this request changes nothing and the second raise
             // still reaches it.
             GameMode_EventManager::AddListenerOnce<EventA>(c.p[0], &Probe::onA);
             c.raise<EventA>();
             c.raise<EventA>();
         },
         "P0 | P0 |"},
        {"a listener removed during a dispatch is not called any more",
         [](T& c) {
             c.addA(0), c.addA(1), c.addA(2);
             // P0 runs first and removes P1 before its turn. P2 must still be called, so the
             // removal may not shift the running loop past it.
             c.p[0]->hook = [&c] { c.removeA(1); };
             c.raise<EventA>();
             c.raise<EventA>();
         },
         "P0 P2 | P0 P2 |"},
        {"a listener added during a dispatch waits for the next one",
         [](T& c) {
             c.addA(0);
             // The hook runs in both dispatches; its second add is a duplicate, so P3 would still
             // be listed just once.
             c.p[0]->hook = [&c] { c.addA(3); };
             c.raise<EventA>();
             c.raise<EventA>();
         },
         "P0 | P0 P3 |"},
        {"removed and added again during a dispatch: called from the next dispatch on",
         [](T& c) {
             c.addA(0), c.addA(1);
             // The new registration does not take over the old one's turn: P1 is silent in this
             // dispatch even though it is listed again when P0 returns.
             c.p[0]->hook = [&c] {
                 c.removeA(1);
                 c.addA(1);
             };
             c.raise<EventA>();
             // Without this the hook would remove and re-add P1 in the second dispatch too, and P1
             // would never run.
             c.p[0]->hook = nullptr;
             c.raise<EventA>();
         },
         "P0 | P0 P1 |"},
        {"a once-listener added during a dispatch of its type is dropped unrun",
         [](T& c) {
             c.addA(0);
             // The end of the running dispatch clears out once-entries, including this one that
             // had no turn. A handler therefore cannot use AddListenerOnce to wait for the next
             // event of its own type.
             c.p[0]->hook = [&c] {
                 GameMode_EventManager::AddListenerOnce<EventA>(c.p[3], &Probe::onA);
             };
             c.raise<EventA>();
             // Keeps the second dispatch from adding P3 anew, so its silence shows that the first
             // entry is gone.
             c.p[0]->hook = nullptr;
             c.raise<EventA>();
         },
         "P0 | P0 |"},
        {"a nested raise completes before the next listener",
         [](T& c) {
             c.addA(0), c.addA(1);
             GameMode_EventManager::AddListener<EventB>(c.p[2], &Probe::onB);
             c.p[0]->hook = [] { GameMode_EventManager::TriggerEvent(EventB{}); };
             c.raise<EventA>();
         },
         "P0 P2 P1 |"},
        {"a nested raise of the same type runs a full inner dispatch",
         [](T& c) {
             c.addA(0), c.addA(1);
             bool once = true;
             // The flag is captured by value and lives in the hook, so it stays false after the
             // first call and stops the recursion. Outer P0 raises, the inner dispatch writes P0
             // P1, then the outer one goes on with P1.
             c.p[0]->hook = [once]() mutable {
                 if (std::exchange(once, false)) GameMode_EventManager::TriggerEvent(EventA{});
             };
             c.raise<EventA>();
         },
         "P0 P0 P1 P1 |"},
        {"a destroyed owner is never called",
         [](T& c) {
             c.addA(0), c.addA(1), c.addA(2);
             c.raise<EventA>();
             // The listener is not removed first; the bus has to notice by itself that the owner
             // is gone.
             engine::destroyImmediate(&c.p[1]->gameObject());
             c.raise<EventA>();
         },
         "P0 P1 P2 | P0 P2 |"},
        {"an owner destroyed during a dispatch is skipped in it",
         [](T& c) {
             c.addA(0), c.addA(1), c.addA(2);
             c.p[0]->hook = [&c] {
                 // The hook runs again in the second dispatch; the null pointer left by the first
                 // run keeps it from destroying P1 twice.
                 if (c.p[1]) engine::destroyImmediate(&c.p[1]->gameObject());
                 c.p[1] = nullptr;
             };
             c.raise<EventA>();
             c.raise<EventA>();
         },
         "P0 P2 | P0 P2 |"},
        {"an owner that removes its listener when destroyed",
         [](T& c) {
             c.addA(0), c.addA(1);
             c.p[1]->removeOnDestroy = true;
             engine::destroyImmediate(&c.p[1]->gameObject());
             c.raise<EventA>();
         },
         "P0 |"},
        {"free functions are listeners too",
         [](T& c) {
             GameMode_EventManager::AddListener<EventA>(&freeListener);
             c.addA(0);
             // The same function pointer counts as a duplicate, so F appears once and a single
             // removal is enough.
             GameMode_EventManager::AddListener<EventA>(&freeListener);
             c.raise<EventA>();
             GameMode_EventManager::RemoveListener<EventA>(&freeListener);
             c.raise<EventA>();
         },
         "F P0 | P0 |"},
    };
    return list;
}

TEST_F(BusTest, Cases) {
    for (const auto& c : busCases()) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp, so each row first takes down what is there and then
        // builds a fresh bus and probes. The journal is cleared by hand because neither SetUp nor
        // TearDown empties it.
        TearDown();
        journal.clear();
        SetUp();
        c.script(*this);
        EXPECT_EQ(journalText(), c.expected);
    }
}

TEST_F(BusTest, OnceListenerIsGoneAfterItsDispatch) {
    GameMode_EventManager::AddListenerOnce<EventA>(p[0], &Probe::onA);
    EXPECT_TRUE(hasA(0));
    raise<EventA>();
    EXPECT_FALSE(hasA(0));
    EXPECT_EQ(bus->listenerCount<EventA>(), 0u);
}

TEST_F(BusTest, UnheardEventLogsNothing) {
    engine::LogCapture cap;
    raise<EventB>();
    EXPECT_TRUE(cap.lines().empty());
}

TEST_F(BusTest, ListenerFailureEndsTheDispatch) {
    addA(0), addA(1);
    p[0]->hook = [] { throw std::runtime_error("boom"); };
    // The exception passes through TriggerEvent to the raiser, and P1, which comes after the
    // failing listener, gets no call.
    EXPECT_THROW(GameMode_EventManager::TriggerEvent(EventA{}), std::runtime_error);
    EXPECT_EQ(journalText(), "P0");
}

TEST_F(BusTest, WithoutBusNothingIsRegisteredAndRaisingWarns) {
    engine::destroyImmediate(gameMode);
    // Destroying the bus leaves a mark that silences the info message. Clearing it brings back the
    // state before any bus existed, which the first log check needs.
    GameMode_EventManager::resetQuittingMark();
    engine::LogCapture cap;
    addA(0);
    EXPECT_FALSE(hasA(0));
    GameMode_EventManager::TriggerEvent(EventA{});
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Event manager not initialized yet"));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning, "Event Manager has not been instanciated"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(BusTest, TeardownDropsEverythingAndTheNextBusStartsEmpty) {
    addA(0);
    engine::destroy(gameMode);
    // The frame lets the requested destruction take place before the checks; the tests that use
    // destroyImmediate need none.
    engine::Runtime::get().frame();
    {
        engine::LogCapture cap;
        EXPECT_FALSE(hasA(0));
        // Once a bus has been torn down the missing bus is no longer reported at info level.
        EXPECT_FALSE(cap.containsPart("not initialized"));
    }
    auto* next = engine::GameObject::create("GameMode2")->addComponent<GameMode_EventManager>();
    EXPECT_EQ(GameMode_EventManager::Instance(), next);
    // The probe itself is still alive, but its registration belonged to the old bus and does not
    // carry over.
    EXPECT_FALSE(hasA(0));
    raise<EventA>();
    EXPECT_EQ(journalText(), "|");
}

TEST_F(BusTest, TearingDownAReplacedBusLeavesTheCurrentOne) {
    auto* old = gameMode;
    // The newer bus becomes the current one while the old one still exists, so the registration
    // below goes to it.
    auto* current = engine::GameObject::create("GameMode2")->addComponent<GameMode_EventManager>();
    addA(0);
    engine::destroyImmediate(old);
    // The old bus may clear the shared instance only if it is still the current one.
    EXPECT_EQ(GameMode_EventManager::Instance(), current);
    EXPECT_TRUE(hasA(0));
    raise<EventA>();
    EXPECT_EQ(journalText(), "P0 |");
}

}  // namespace
