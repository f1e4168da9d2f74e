// The Start button and the pause screens: the toggle, the screen of each scene, the resume on
// closing and the focus given back, and the moments the button does nothing.

#include <set>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "core/events/screen_events.h"
#include "core/ports/core_ports.h"
#include "core/scene/scene_loader.h"
#include "core/screens/screen_service.h"
#include "core/time/schedule_manager.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "screen_fixture.h"
#include "support/stand_in.h"

namespace {

// Stands in for the screen service and records what the pause code asks of it. The set shown
// answers isOpen, so the toggle sees its own earlier calls, while the journal keeps their order.
// The focus read and the focus given back are separate fields, so a test can tell a restored focus
// from one that was never touched.
class PauseScreens : public core::NullScreenService {
  public:
    bool isOpen(ui::GUIType screen) override { return shown.count(screen) > 0; }
    void open(ui::GUIType screen) override {
        shown.insert(screen);
        journal.push_back("open " + enumName(screen));
    }
    // A typed request leaves the same trace as a plain open, so the tests need not care which way
    // the pause code takes.
    void submit(const core::ScreenRequest& request) override { open(request.screen); }
    void close(ui::GUIType screen) override {
        shown.erase(screen);
        journal.push_back("close " + enumName(screen));
    }
    engine::GameObject* focus() override { return focused; }
    void setFocus(engine::GameObject* element) override { given = element; }

    std::set<ui::GUIType> shown;
    std::vector<std::string> journal;
    engine::GameObject* focused = nullptr;
    engine::GameObject* given = nullptr;
};

class PauseFlowTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screens = std::make_shared<PauseScreens>();
        standIn<core::ScreenService>(screens);
        mode = core::GM::Get();
    }
    // The time scale is global and a pausing test can end with it at 0, which would freeze the
    // time of the tests after it.
    void TearDown() override { engine::Time::setTimeScale(1); }
    static void closed(ui::GUIType screen) {
        core::DisableScreenEvent e(screen);
        core::GameMode_EventManager::TriggerEvent(e);
    }

    std::shared_ptr<PauseScreens> screens;
    core::GameMode_Base* mode = nullptr;
};

TEST_F(PauseFlowTest, PausingStopsTimeAndClosingThePauseScreenResumesWithTheFocusBack) {
    engine::GameObject* button = engine::GameObject::create("Continue");
    screens->focused = button;
    mode->PauseGame();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(screens->journal, (std::vector<std::string>{"open PAUSE"}));

    // A closed screen other than the pause screens changes nothing.
    closed(ui::GUIType::MOC_PAUSE);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);

    // The toggle closes the pause screen and its options.
    mode->PauseGame();
    // PAUSE is in the shown set after the first call, so the second call closes instead of
    // opening. PAUSE_OPTIONS is asked to close even though it was not open.
    EXPECT_EQ(screens->journal,
              (std::vector<std::string>{"open PAUSE", "close PAUSE", "close PAUSE_OPTIONS"}));
    closed(ui::GUIType::PAUSE);
    // The resume hangs on the closed event of the pause screen, and the element focused at the
    // moment of pausing is handed back with it.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(screens->given, button);
}

TEST_F(PauseFlowTest, EachSceneOpensItsOwnPauseScreen) {
    struct Case {
        core::SceneType scene;
        ui::GUIType screen;
    };
    for (const Case& c : std::vector<Case>{{core::SceneType::MATCH, ui::GUIType::MATCH_PAUSE},
                                           {core::SceneType::MOC, ui::GUIType::MOC_PAUSE},
                                           {core::SceneType::HOME, ui::GUIType::PAUSE}}) {
        SCOPED_TRACE(enumName(c.scene));
        // Without the clearing, the set would still hold the previous case's screen and the
        // comparison with a single screen would fail.
        screens->shown.clear();
        core::SceneLoader::setActualSceneForTesting(c.scene);
        mode->PauseGame();
        EXPECT_EQ(screens->shown, (std::set<ui::GUIType>{c.screen}));
    }
    // The actual scene is static state and would otherwise carry over into the next test.
    core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
}

TEST_F(PauseFlowTest, StartDoesNothingWhileTypingOrWithoutAPlayer) {
    engine::GameObject* field = engine::GameObject::create("Name");
    // The input field component is what marks the focused element as one being typed into.
    field->addComponent<engine::ui::InputField>();
    screens->focused = field;
    mode->PauseGameButton();
    screens->focused = nullptr;
    // The test mode has no player either.
    mode->PauseGameButton();
    EXPECT_TRUE(screens->journal.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The club HUD's time controls, recorded.
class TimeControls : public core::HudTimeControlsPort {
  public:
    void OnTimeControlPlay() override { pressed.push_back("play"); }
    void OnTimeControlPause() override { pressed.push_back("pause"); }
    std::vector<std::string> pressed;
};

TEST_F(PauseFlowTest, ThePlayPauseKeyPressesTheClubHudsControlOnlyInAHouseWithTheHudOpen) {
    auto controls = std::make_shared<TimeControls>();
    standIn<core::HudTimeControlsPort>(controls);
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    ASSERT_NE(clock, nullptr);
    struct Case {
        core::SceneType scene;
        bool hudOpen;
        bool paused;
        std::vector<std::string> pressed;
    };
    // The key acts only in a house scene with HUD_CEO open, and the clock's state then picks the
    // control: a running clock presses pause, a paused one presses play. The last two rows each
    // drop one condition and expect no press.
    const std::vector<Case> cases = {
        {core::SceneType::HOUSE_CEO_1, true, false, {"pause"}},
        {core::SceneType::HOUSE_CEO_1, true, true, {"play"}},
        {core::SceneType::HOUSE_CEO_1, false, false, {}},
        {core::SceneType::MATCH, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.scene) + (c.hudOpen ? " HUD" : "") + (c.paused ? " paused" : ""));
        controls->pressed.clear();
        screens->shown.clear();
        if (c.hudOpen) screens->shown.insert(ui::GUIType::HUD_CEO);
        // The conditional is used for its effect: each case sets the clock explicitly, so no state
        // leaks from the row before.
        c.paused ? clock->setGamePaused() : clock->setGameUnpaused();
        core::SceneLoader::setActualSceneForTesting(c.scene);
        mode->PauseGamePlayButton();
        EXPECT_EQ(controls->pressed, c.pressed);
    }
    core::SceneLoader::setActualSceneForTesting(core::SceneType::NONE);
    // The second case pauses the shared clock, so it is left running for whatever comes next.
    clock->setGameUnpaused();
}

}  // namespace
