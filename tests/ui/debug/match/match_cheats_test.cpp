// The standalone match's cheat panel: win-power steps reach the running match view, the log is
// rebuilt from the scene's test module on open and followed while open, and every button is
// reached by keys and pad.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../../../support/canvas_reference.h"
#include "../../../support/ui_input.h"
#include "../../framework/screen_fixture.h"
#include "core/localization/locale_manager.h"
#include "debug/match/ceo_match_mode_controller.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/club/match/simulator/match_round_view.h"
#include "ui/debug/match/cheat_dropdown_workaround.h"
#include "ui/debug/match/ui_cheat_screen_ceo_match.h"
#include "ui/framework/locale_text.h"

namespace {

using debug::CEOMatchModeController;
using debug::CEOTEST_MatchLog;
using ui::GUIType;
using ui::UICheatScreenCEOMatch;

// Fixture for the panel tests: it adds a keyboard and the input manager's prefab to the screen
// fixture. A match view or test module that the panel should use is created before open(), which
// is the order the tests below keep.
class MatchCheatsTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        ASSERT_NE(ui_input::useKeyboard(), nullptr);
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
    }
    void TearDown() override {
        if (input::InputEventManager::IsGamePadControlled()) gamepad(false);
    }
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine::Runtime::get().frame();
    }
    // Runs 30 frames after the request so that the panel is up before a test reads it. The cast
    // gives null when the loaded screen has another type, so callers assert on the result first.
    // After close() they call this again instead of keeping the earlier pointer.
    UICheatScreenCEOMatch* open() {
        manager->ShowGUI(GUIType::CEO_MATCH_CHEATS);
        frames(30);
        return dynamic_cast<UICheatScreenCEOMatch*>(
            screenOf(manager->GetGUI(GUIType::CEO_MATCH_CHEATS)));
    }
    void close() {
        manager->DisableGUI(GUIType::CEO_MATCH_CHEATS);
        frames(30);
    }
    // Builds a bare match view with the given win powers, outside the GUI manager. Both values are
    // set before a frame runs, so the panel meets them when it opens.
    static ui::UICEOMatchSimulatorExtendedSet* runningMatch(int myWP, int rivalWP) {
        auto* view = engine::GameObject::create("Match View")
                         ->addComponent<ui::UICEOMatchSimulatorExtendedSet>();
        view->myWP = myWP;
        view->rivalWP = rivalWP;
        return view;
    }
    static CEOMatchModeController* startedModule() {
        auto* module =
            engine::GameObject::create("Match Test Module")->addComponent<CEOMatchModeController>();
        // Init() is a routine, so it has to be started and given frames. Log lines raised before
        // it has run do not reach the module's list.
        module->startRoutine(module->Init());
        frames(2);
        return module;
    }
    // Sends the line over the event bus and not to an object, so the module and an open panel each
    // get it only if they are listening at that moment.
    static void matchLog(const std::string& line) {
        core::GameMode_EventManager::TriggerEvent(CEOTEST_MatchLog(line));
    }
    // Invokes onClick directly, without focus or input, so the key and pad tests below go through
    // ui_input instead. The assertion ends only this helper: a missing button fails the test but
    // the caller carries on.
    static void click(const engine::Ref<engine::ui::Button>& button, int times = 1) {
        ASSERT_TRUE(button);
        for (int i = 0; i < times; ++i)
            button->onClick.invoke();
    }
    // The placeholder keeps a missing text object apart from a log that is there but empty, which
    // one test expects.
    static std::string logText(const UICheatScreenCEOMatch& screen) {
        return screen.scrollTextZanth ? screen.scrollTextZanth->text() : "<no log>";
    }
};

// Each press moves one side by 10 and leaves the other alone: three presses take 50 to 80. The
// last case starts the rival at 6, and 6 - 10 = -4 has to stay negative.
TEST_F(MatchCheatsTest, TheButtonsMoveEachSidesWinPowerByTenWithoutClamp) {
    struct Case {
        const char* name;
        // A pointer to member, because every case opens the panel again and the button must be
        // looked up on that screen.
        engine::Ref<engine::ui::Button> UICheatScreenCEOMatch::*button;
        int presses;
        int myWP, rivalWP;
    };
    const std::vector<Case> cases = {
        {"my plus three times", &UICheatScreenCEOMatch::addMyIniciativaButton, 3, 80, 40},
        {"my minus", &UICheatScreenCEOMatch::removeMyIniciativaButton, 1, 40, 40},
        {"rival plus", &UICheatScreenCEOMatch::addRivalIniciativaButton, 1, 50, 50},
        {"rival minus under ten", &UICheatScreenCEOMatch::removeRivalIniciativaButton, 1, 50, -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::UICEOMatchSimulatorExtendedSet* view = runningMatch(50, c.rivalWP == -4 ? 6 : 40);
        UICheatScreenCEOMatch* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->simulator.get(), view);
        click(screen->*c.button, c.presses);
        EXPECT_EQ(view->myWP, c.myWP);
        EXPECT_EQ(view->rivalWP, c.rivalWP);
        // The two chances still share 100 between them, even when the rival's win power is -4.
        EXPECT_FLOAT_EQ(view->myIniciativaChance + view->rivalIniciativaChance, 100);
        close();
        // Destroyed at once so that the next case has one view in the scene. With a leftover view
        // the panel could link to the wrong one and the simulator check would fail.
        engine::destroyImmediate(&view->gameObject());
    }
}

// With no view the link stays empty, and the clicks have to come back without touching it. The
// version label is filled all the same.
TEST_F(MatchCheatsTest, WithoutAMatchViewTheButtonsDoNothing) {
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->simulator);
    click(screen->addMyIniciativaButton);
    click(screen->removeRivalIniciativaButton);
    EXPECT_FALSE(screen->ApplicationVersion->text().empty());
}

// Every log line is written with a line break in front, which is why the expected texts start with
// one.
TEST_F(MatchCheatsTest, TheLogIsRebuiltFromTheModuleOnOpenAndFollowedWhileOpen) {
    matchLog("before the module");  // nobody keeps it
    CEOMatchModeController* module = startedModule();
    matchLog("draft done");
    matchLog("round 1: blue wins");
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller.get(), module);
    EXPECT_EQ(logText(*screen), "\ndraft done\nround 1: blue wins");

    matchLog("round 2: red wins");
    EXPECT_EQ(logText(*screen), "\ndraft done\nround 1: blue wins\nround 2: red wins");
    close();
    // The panel cannot hear this line, but the module still listens, so it turns up when the log
    // is rebuilt on the next opening.
    matchLog("while closed");
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(logText(*screen),
              "\ndraft done\nround 1: blue wins\nround 2: red wins\nwhile closed");
    // Two lines before opening, one while open and one while closed make four. Rebuilding the log
    // on a second opening must not add entries to the module's list.
    EXPECT_EQ(module->logs.size(), 4u);
}

// The open panel takes new lines from the event bus itself, so it needs the module only for lines
// raised earlier.
TEST_F(MatchCheatsTest, WithoutAModuleTheLogStartsEmptyAndStillFollows) {
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(logText(*screen), "");
    matchLog("tower down");
    EXPECT_EQ(logText(*screen), "\ntower down");
}

TEST_F(MatchCheatsTest, EachWinPowerStepIsReportedToTheLogAndKeptForTheNextOpening) {
    // The expected lines are English text, so the locale is fixed first.
    core::LocaleManager::loadLocale("en");
    CEOMatchModeController* module = startedModule();
    ui::UICEOMatchSimulatorExtendedSet* view = runningMatch(50, 40);
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    click(screen->addMyIniciativaButton);
    // Read between the two clicks, because the second click moves the chance again and each log
    // line carries the rounded value of its own step.
    const int afterMine = static_cast<int>(std::lround(view->myIniciativaChance));
    click(screen->removeRivalIniciativaButton);
    const int afterRival = static_cast<int>(std::lround(view->myIniciativaChance));
    const std::string expected =
        "\nWin power: my team 60, rival 40 (initiative " + std::to_string(afterMine) +
        "%)\nWin power: my team 60, rival 30 (initiative " + std::to_string(afterRival) + "%)";
    EXPECT_EQ(logText(*screen), expected);
    close();
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(logText(*screen), expected) << "the module kept both lines";
    EXPECT_EQ(module->logs.size(), 2u);
}

TEST_F(MatchCheatsTest, EveryButtonIsReachedByTabAndReturnPressesIt) {
    ui::UICEOMatchSimulatorExtendedSet* view = runningMatch(0, 0);
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    // The add button comes last on purpose: it keeps the focus after the loop, so Return presses
    // it and takes my win power from 0 to 10.
    for (auto* button :
         {screen->removeMyIniciativaButton.get(), screen->addRivalIniciativaButton.get(),
          screen->removeRivalIniciativaButton.get(), screen->addMyIniciativaButton.get()})
        ASSERT_TRUE(ui_input::tabTo(button->gameObject())) << button->gameObject().name();
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(view->myWP, 10);
}

TEST_F(MatchCheatsTest, WithThePadTheFirstButtonHasTheFocusAndThePadReachesEveryButton) {
    gamepad(true);
    ui::UICEOMatchSimulatorExtendedSet* view = runningMatch(0, 0);
    UICheatScreenCEOMatch* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ui_input::selectedObject(), &screen->addMyIniciativaButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(view->myWP, 10);
    // Lays the canvases out now, so that the buttons have their positions before the direction
    // steps are tried.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    // Starts with the button that already has the focus. Left, down and right then have to visit
    // the other three; the set ignores in which order they come.
    std::set<engine::GameObject*> reached{ui_input::selectedObject()};
    for (engine::PadButton step :
         {engine::PadButton::DPadLeft, engine::PadButton::DPadDown, engine::PadButton::DPadRight}) {
        ui_input::pressPad(step);
        reached.insert(ui_input::selectedObject());
    }
    for (auto* button :
         {screen->removeMyIniciativaButton.get(), screen->addRivalIniciativaButton.get(),
          screen->removeRivalIniciativaButton.get()})
        EXPECT_EQ(reached.count(&button->gameObject()), 1u) << button->gameObject().name();
}

// The 14 lines are raised before the panel opens, so the picture shows the log as rebuilt from the
// module. The opening itself is passed in as a callback.
TEST_F(MatchCheatsTest, TheMatchCheatPanelLooksAsStored) {
    runningMatch(40, 40);
    startedModule();
    // More lines than the box holds: the newest stay in view.
    for (int round = 1; round <= 14; ++round)
        matchLog("Round " + std::to_string(round) + ": my team takes the dragon");
    expectCanvasesLookAs(std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "match_cheats.png",
                         480, 270, [this] { manager->ShowGUI(GUIType::CEO_MATCH_CHEATS); });
}

TEST_F(MatchCheatsTest, ADropdownListOfACheatScreenDrawsOverThePopups) {
    auto* list = engine::GameObject::create("Dropdown List");
    // The object stays inactive while it is put together, so the canvas is already there when the
    // workaround first becomes active and can set its sorting layer.
    list->setActive(false);
    auto* canvas = list->addComponent<engine::ui::Canvas>();
    list->addComponent<ui::CheatDropdownWorkaround>();
    list->setActive(true);
    EXPECT_EQ(canvas->sortingLayerName(), "GUI_Popups");
}

}  // namespace
