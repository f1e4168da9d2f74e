/*
 * Drives the manager that decides which screen the gamepad controls: a stack of screens, with
 * callbacks when one gains or loses control, and a tutorial lock that suspends the normal rules.
 * Most tests act on the stack and compare a text log of the callbacks, so both their number and
 * their order count. The later tests raise the input manager's Back event and check which pad
 * closes. That choice depends on nesting, on open dropdowns and focused fields, and on the top of
 * the stack.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/store/table_access.h"
#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "input/input_events.h"
#include "ui/console/pad_fixture.h"
#include "ui/framework/console_pad.h"

using core::GameMode_EventManager;

namespace {

class FocusStackTest : public PadTest {
  protected:
    // A screen whose entry logs "X+" when activated and "X-" when deactivated. `onDeactive`
    // runs after the log line.
    engine::GameObject& screen(const std::string& name) {
        // Calling this again under a known name makes a new object and points the map at it, so a
        // table case can start afresh after an earlier one destroyed its screens.
        engine::GameObject& o = object(name);
        screens[name] = &o;
        return o;
    }
    // The callbacks hold copies of the name and the action, because the manager runs them long
    // after this call has returned. An unknown name throws from at().
    void activate(const std::string& name, std::function<void()> onDeactive = {}) {
        console->ActivateConsoleUI(
            screens.at(name), [this, name] { log += name + "+ "; },
            [this, name, onDeactive] {
                log += name + "- ";
                if (onDeactive) onDeactive();
            });
    }
    // Steps separated by spaces: "+A" activates, "-A" deactivates, "xA" destroys, "R" resets,
    // "T" raises the tutorial lock.
    void run(const std::string& steps) {
        std::istringstream in(steps);
        std::string step;
        while (in >> step) {
            // For the one-letter steps this is an empty string, which those branches do not use.
            std::string name = step.substr(1);
            switch (step[0]) {
                case '+':
                    activate(name);
                    break;
                case '-':
                    console->DeactivateConsoleUI(screens.at(name));
                    break;
                case 'x':
                    // The map keeps the dead pointer, so a script must not activate or deactivate
                    // this name again after destroying it.
                    engine::destroyImmediate(screens.at(name));
                    break;
                case 'R':
                    console->ResetConsoleUI();
                    break;
                case 'T':
                    console->ActivateTutorial();
                    break;
            }
        }
    }

    std::map<std::string, engine::GameObject*> screens;
    std::string log;
};

// Activating the top again runs its callback without a new entry, while activating a lower screen
// pushes it a second time: "+A +B +A" has depth 3. Deactivating a screen that is not on top does
// nothing. A destroyed screen is dropped without its callback, and the one beneath then counts as
// the top: in "+A +B xB +C" A is told to leave again before C comes. A reset empties the stack
// from the top down, but not under the tutorial lock.
TEST_F(FocusStackTest, ActivateAndDeactivateSequences) {
    struct Case {
        const char* steps;
        const char* log;
        const char* top;  // "" for an empty stack
        int count;
    };
    const Case cases[] = {
        {"+A +A", "A+ A+ ", "A", 1},
        {"+B +A +A", "B+ B- A+ A+ ", "A", 2},
        {"+A +B -A", "A+ A- B+ B+ ", "B", 2},
        {"+A +B -B", "A+ A- B+ B- A+ ", "A", 1},
        {"+A +B +A", "A+ A- B+ B- A+ ", "A", 3},
        {"+A +B xB -A", "A+ A- B+ A- ", "", 0},
        {"+A +B xB +C", "A+ A- B+ A- C+ ", "C", 2},
        {"+A +B R", "A+ A- B+ B- A- ", "", 0},
        {"+A +B xB R", "A+ A- B+ A- ", "", 0},
        {"+A T R", "A+ ", "A", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        for (const char* name : {"A", "B", "C"})
            screen(name);
        log.clear();
        run(c.steps);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(console->ActiveConsoleUICount(), c.count);
        EXPECT_EQ(console->IsThereAnyActiveConsoleUI(), c.count > 0);
        std::string top =
            console->GetCurrentConsoleUI() ? console->GetCurrentConsoleUI()->name() : "";
        EXPECT_EQ(top, c.top);
        // Empty the stack for the next case.
        console->DeactivateTutorial();
        // The lock has to be off before the reset, which otherwise leaves the stack as it is. Two
        // releases are needed: the first may remember extra depth, the second clears it.
        console->DeactivateTutorial();
        console->ResetConsoleUI();
    }
}

// A target whose on-deactivate action pops its own entry (as a directional list does) leaves
// the stack before the new target comes: the entry below is re-activated once in between.
TEST_F(FocusStackTest, AnEntryThatLeavesOnDeactivationIsGoneBeforeTheNextIsPushed) {
    screen("Z");
    screen("List");
    screen("B");
    activate("Z");
    // The action runs twice, as the two "List- " entries show: once because B arrives and once for
    // the removal it asks for itself. The check for the current screen keeps the nested run from
    // asking again.
    activate("List", [this] {
        if (console->IsCurrentConsoleUI(screens.at("List")))
            console->DeactivateConsoleUI(screens.at("List"));
    });
    activate("B");
    EXPECT_EQ(log, "Z+ Z- List+ List- List- Z+ B+ ");
    // Z and B remain. Z was activated again when List left, and B is pushed on top without a "Z- "
    // in between.
    EXPECT_EQ(console->ActiveConsoleUICount(), 2);
    EXPECT_EQ(console->GetCurrentConsoleUI(), screens.at("B"));
}

TEST_F(FocusStackTest, AnAbsentTargetChangesNothing) {
    screen("A");
    run("+A");
    // Set up after A is active, so it holds only what the null target logs.
    engine::LogCapture capture;
    console->ActivateConsoleUI(nullptr);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "No target is assigned"));
    EXPECT_EQ(log, "A+ ");
    EXPECT_EQ(console->ActiveConsoleUICount(), 1);
    // Null never counts as the current screen, even though the stack is not empty here.
    EXPECT_FALSE(console->IsCurrentConsoleUI(nullptr));
}

// One release drops the lock from any depth to 0 and remembers the depth above one; the next raise
// brings that back. In "rrrlr" three raises give 3, the release leaves 0 with 2 remembered, and
// the last raise returns to 2. With nothing remembered, a raise adds one.
TEST_F(FocusStackTest, TheTutorialLockRemembersOnlyTheDepthBeyondTheRelease) {
    struct Case {
        const char* steps;  // r raises, l releases
        int depth;
        int remembered;
    };
    const Case cases[] = {
        {"rr", 2, 0},  {"rrl", 0, 1},  {"rrlr", 1, 0},  {"rrlrlr", 1, 0},
        {"rll", 0, 0}, {"rrrl", 0, 2}, {"rrrlr", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Clears what the last case left behind. After "rrrl" a depth of 2 is still remembered,
        // and a single raise would bring it back into the next case.
        console->DeactivateTutorial();
        console->DeactivateTutorial();
        for (const char* s = c.steps; *s; ++s)
            *s == 'r' ? console->ActivateTutorial() : console->DeactivateTutorial();
        EXPECT_EQ(console->tutorialDepth(), c.depth);
        EXPECT_EQ(console->rememberedTutorialSteps(), c.remembered);
        EXPECT_EQ(console->IsActiveTutorial(), c.depth > 0);
    }
}

// The lock protects the entries, so A stays, but the selected button loses the focus all the same.
TEST_F(FocusStackTest, TheResetClearsTheFocusEvenUnderTheTutorialLock) {
    engine::GameObject& button = object("Button");
    engine::ui::EventSystem::current()->setSelectedGameObject(&button);
    screen("A");
    run("+A T R");
    EXPECT_EQ(console->ActiveConsoleUICount(), 1);
    EXPECT_EQ(manager->GetFocus(), nullptr);
}

// Without the lock, pointer control makes every pad available, while gamepad control admits only
// active pads inside the top screen. The lock shuts those out under either control. A
// high-priority pad passes in all four cases, although it sits on the lower screen.
TEST_F(FocusStackTest, TheAvailabilityRule) {
    engine::GameObject& below = screen("Below");
    engine::GameObject& top = screen("Top");
    engine::GameObject& panel = object("Panel", &top);
    auto* onTop = panel.addComponent<ui::ConsolePad>();
    auto* onBelow = below.addComponent<ui::ConsolePad>();
    // Placed on the same object as onBelow, so the priority flag is the only difference between
    // the two.
    auto* urgent = below.addComponent<ui::ConsolePad>();
    urgent->_highPriority = true;
    engine::GameObject& hidden = object("Hidden", &top);
    auto* inactiveOnTop = hidden.addComponent<ui::ConsolePad>();
    hidden.setActive(false);
    run("+Below +Top");

    struct Case {
        const char* name;
        bool gamepad;
        bool tutorial;
        bool onTop, onBelow, urgent, inactiveOnTop;
    };
    const Case cases[] = {
        {"pointer control", false, false, true, true, true, true},
        {"gamepad control", true, false, true, false, true, false},
        {"tutorial lock", true, true, false, false, true, false},
        {"tutorial lock under pointer control", false, true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gamepad(c.gamepad);
        if (c.tutorial) console->ActivateTutorial();
        EXPECT_EQ(console->IsAvailable(onTop), c.onTop);
        EXPECT_EQ(console->IsAvailable(onBelow), c.onBelow);
        EXPECT_EQ(console->IsAvailable(urgent), c.urgent);
        EXPECT_EQ(console->IsAvailable(inactiveOnTop), c.inactiveOnTop);
        console->DeactivateTutorial();
        console->DeactivateTutorial();
    }
    gamepad(true);
    engine::destroyImmediate(&top);
    EXPECT_TRUE(console->IsAvailable(onBelow)) << "a destroyed top holds nothing";
}

// Once destroyed, the manager is not made again on demand: each call gives null and logs its own
// warning, so two calls make two.
TEST_F(FocusStackTest, OneManagerWhichWarnsOnceDestroyed) {
    EXPECT_EQ(ui::ConsoleUIManager::Instance(), console);
    EXPECT_EQ(console->gameObject().name(), "ConsoleUIManager");
    EXPECT_EQ(console->gameObject().scene(), engine::Runtime::get().persistentScene());

    engine::destroyImmediate(&console->gameObject());
    engine::LogCapture capture;
    EXPECT_EQ(ui::ConsoleUIManager::Instance(), nullptr);
    EXPECT_EQ(ui::ConsoleUIManager::Instance(), nullptr);
    EXPECT_EQ(capture.count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Warning,
                                 "ConsoleUIManager is already destroyed. Returning null"));
}

TEST_F(FocusStackTest, AManagerPlacedInTheSceneIsUsedAsFound) {
    engine::destroyImmediate(&console->gameObject());
    // Without this, Instance() would go on answering null, as the test above shows, and would not
    // look for the placed manager.
    ui::ConsoleUIManager::resetForTesting();
    auto* placed = object("Placed").addComponent<ui::ConsoleUIManager>();
    EXPECT_EQ(ui::ConsoleUIManager::Instance(), placed);
    // A manager found in a scene stays there; the one in the test above lives in the persistent
    // scene.
    EXPECT_NE(placed->gameObject().scene(), engine::Runtime::get().persistentScene());
}

// Both triggers run the top screen's activation callback again without changing the stack.
TEST_F(FocusStackTest, DeviceChangesAndReleasingTheMouseReactivateTheTop) {
    screen("A");
    run("+A");
    log.clear();
    GameMode_EventManager::TriggerEvent(input::InputDeviceChangedEvent());
    EXPECT_EQ(log, "A+ ");
    log.clear();
    // The first false has no use before it, so nothing happens. Only the change from true to false
    // counts.
    input::InputEventManager::OnMouseDetected.raise(false);
    input::InputEventManager::OnMouseDetected.raise(true);
    EXPECT_EQ(log, "") << "only a release after use counts";
    input::InputEventManager::OnMouseDetected.raise(false);
    EXPECT_EQ(log, "A+ ");
}

// The manager outlives the scene but the event bus does not, so its handler has to be registered
// again on the new bus, which happens after a short wait.
TEST_F(FocusStackTest, TheDeviceHandlerFollowsTheBusIntoTheNextScene) {
    screen("A");
    run("+A");
    engine::Runtime::get().loadScene("ScreenTest");
    frames(1);
    ASSERT_TRUE(GameMode_EventManager::IsInitialized());
    // The map still points to an object from the previous scene, so a new one takes its place.
    screens["A"] = &object("A");
    run("+A");
    log.clear();
    GameMode_EventManager::TriggerEvent(input::InputDeviceChangedEvent());
    EXPECT_EQ(log, "") << "not yet registered on the new bus";
    frames(7);  // just over 0.1 s
    GameMode_EventManager::TriggerEvent(input::InputDeviceChangedEvent());
    EXPECT_EQ(log, "A+ ");
}

class BackTest : public FocusStackTest {
  protected:
    // Closable is read when the pad is enabled, so the pad is enabled again once it is set.
    static ui::ConsolePad* closablePad(engine::GameObject& o) {
        auto* pad = o.addComponent<ui::ConsolePad>();
        pad->setEnabled(false);
        pad->_isClosable = true;
        pad->setEnabled(true);
        return pad;
    }
    // Each pad adds its own name when it closes, so the text shows which pads answered Back and in
    // what order.
    ui::ConsolePad* closable(engine::GameObject& o, const std::string& name) {
        ui::ConsolePad* pad = closablePad(o);
        pad->_eventClose.addListener([this, name] { closed += name + " "; });
        return pad;
    }
    std::string closed;
};

// Both pads are open and both hear Back, yet only the nested one may close. One Back closes one
// pad.
TEST_F(BackTest, TheInnermostOpenClosablePadCloses) {
    engine::GameObject& outer = object("Screen");
    engine::GameObject& inner = object("Panel", &outer);
    closable(outer, "screen");
    ui::ConsolePad* panel = closable(inner, "panel");
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "panel ");

    closed.clear();
    // Switches the pad off while its object stays active, so the choice must depend on the pad's
    // own state and not just on the object.
    panel->SetConsolePadActive(false);
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "screen ") << "a switched-off inner pad lets the container close";

    closed.clear();
    // The panel is a child of this object, so both pads go silent together.
    outer.setActive(false);
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "") << "disabled pads do not listen";
}

TEST_F(BackTest, AnOpenDropdownOrAFocusedFieldTakesBackFirst) {
    engine::GameObject& outer = object("Screen");
    closable(outer, "screen");
    auto* dropdown = object("Dropdown", &outer).addComponent<engine::ui::Dropdown>();
    dropdown->addOptions(std::vector<std::string>{"one", "two"});
    dropdown->show();
    ASSERT_TRUE(dropdown->isExpanded());
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "");
    // The test hides the list itself, so that the next Back meets only the text field.
    dropdown->hide();

    auto* field = object("Field", &outer).addComponent<engine::ui::InputField>();
    field->activateInputField();
    ASSERT_TRUE(field->isFocused());
    engine::LogCapture capture;
    // The first Back only takes the focus from the field. The screen closes on the next one, when
    // nothing is left in front of it.
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "");
    EXPECT_FALSE(field->isFocused());
    EXPECT_TRUE(capture.contains("InputField is opened so it must be deactivated"));

    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "screen ");
}

TEST_F(BackTest, BackIsForTheTopScreenAndAFailingCloseIsContained) {
    // Under pointer control the lower pad would be available too; with the gamepad only the top
    // screen's pads are.
    gamepad(true);
    engine::GameObject& below = object("Below");
    engine::GameObject& top = object("Top");
    closable(below, "below");
    ui::ConsolePad* failing = closablePad(top);
    // The first listener throws, so the second on the same event does not run and the text stays
    // empty. The exception must not escape from raise(): its message ends up in the log instead.
    failing->_eventClose.addListener([] { throw std::runtime_error("boom"); });
    failing->_eventClose.addListener([this] { closed += "after "; });
    console->ActivateConsoleUI(&below);
    console->ActivateConsoleUI(&top);
    engine::LogCapture capture;
    input::InputEventManager::OnBack.raise();
    EXPECT_EQ(closed, "");
    EXPECT_TRUE(capture.containsPart("Pressed Back :: boom\n"));
}

}  // namespace
