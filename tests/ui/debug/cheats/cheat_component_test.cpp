// The cheat component's access test and money, the match-cheat chord, the frame-rate counter
// and the free-camera control.

#include <vector>

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "cheats_fixture.h"
#include "core/data_manager/data_events.h"
#include "debug/cheats/game_mode_cheats.h"
#include "debug/cheats/game_mode_match_cheats.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "ui/debug/cheats/cheats_layouts.h"
#include "ui/debug/cheats/ui_cheat_screen_ceo_mobile.h"
#include "ui/debug/cheats/ui_cheat_screen_fps.h"
#include "ui/debug/cheats/ui_free_cam_control.h"

namespace {

using ui::GUIType;

// Adds a repeatable start of the cheat component to the fixture club, so a test can change the
// player's name and start again within one running game.
class CheatComponentTest : public CheatsTest {
  protected:
    // A start of the component as the game modes run it.
    bool barOpensAtStartUp() {
        // Init runs as a routine, so it gets two frames before the bar is looked at. The result is
        // kept first; then the bar is closed, the component destroyed and one more frame run, so
        // the next call starts with neither of them left over.
        auto* cheats = mode->gameObject().addComponent<debug::GameMode_Cheats>();
        cheats->startRoutine(cheats->Init());
        frames(2);
        const bool open = gui->IsScreenOpen(GUIType::CHEATS_CEO_MOBILE);
        gui->DisableGUI(GUIType::CHEATS_CEO_MOBILE);
        engine::destroy(cheats);
        frames(1);
        return open;
    }
};

TEST_F(CheatComponentTest, OnlyTheExactAccessNameAsFirstNameOpensTheBar) {
    struct Case {
        const char* name;
        const char* surname;
        bool opens;
    };
    // The comparison minds upper and lower case and looks at the first name alone: the right word
    // as a surname opens nothing, and neither does an empty name.
    const Case cases[] = {{kAccessName, "Ortega", true},
                          {"testingthecheats", "Ortega", false},
                          {"TestingTheCheats", "Ortega", false},
                          {"Dani", kAccessName, false},
                          {"", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerNamed(c.name, c.surname);
        EXPECT_EQ(barOpensAtStartUp(), c.opens);
    }
}

// Guards against access being used up by the first start: the same name must open the bar again
// after it was closed and the component destroyed.
TEST_F(CheatComponentTest, EveryStartUpWithAccessOpensTheBarOnce) {
    playerNamed(kAccessName);
    EXPECT_TRUE(barOpensAtStartUp());
    EXPECT_TRUE(barOpensAtStartUp());
}

TEST_F(CheatComponentTest, RemoveMoneyTakesTenThousandAndSaysSo) {
    auto* cheats = mode->gameObject().addComponent<debug::GameMode_Cheats>();
    const float before = core::DM::Get()->GetMoney();
    std::vector<float> amounts;
    struct Listener {
        std::vector<float>* amounts;
        void on(core::DataMoneyChangedEvent& e) { amounts->push_back(e.amount); }
    } listener{&amounts};
    // The listener lives on the stack, so it has to be removed, with the same object and method,
    // before the test returns. The event arrives during RemoveMoney itself, as no frame runs
    // before the removal.
    core::GameMode_EventManager::AddListener<core::DataMoneyChangedEvent>(&listener, &Listener::on);
    cheats->RemoveMoney();
    core::GameMode_EventManager::RemoveListener<core::DataMoneyChangedEvent>(&listener,
                                                                             &Listener::on);
    EXPECT_FLOAT_EQ(core::DM::Get()->GetMoney(), before - 10000);
    EXPECT_EQ(amounts, std::vector<float>{-10000});
}

TEST_F(CheatComponentTest, TheChordTogglesOnceWhileHeldAndAgainOnlyAfterOneSecond) {
    auto* chord = mode->gameObject().addComponent<debug::GameMode_MatchCheats>();
    using engine::KeyCode;
    // Three keys of the chord stay down for the whole test, so F11 alone decides when the chord is
    // complete.
    for (KeyCode key : {KeyCode::RightControl, KeyCode::C, KeyCode::H})
        engine::inject::key(key, true);
    auto pressF11 = [&] {
        engine::inject::key(KeyCode::F11, true);
        frames(1);
        engine::inject::key(KeyCode::F11, false);
        frames(1);
    };
    // Frames of a quarter of a second: each press takes half a second.
    pressF11();
    EXPECT_TRUE(chord->active);
    frames(1);
    EXPECT_TRUE(chord->active) << "held keys toggle once";
    // Counting from the start, the switch came in the frame at 0.25 s and this press falls in the
    // frame at 1.0 s, which is 0.75 s later and too early.
    engine::inject::key(KeyCode::F11, true);
    frames(1);
    EXPECT_TRUE(chord->active) << "F11 again within the second does nothing";
    engine::inject::key(KeyCode::F11, false);
    frames(1);
    // This press falls in the frame at 1.5 s, 1.25 s after the switch, so the chord toggles back.
    pressF11();
    EXPECT_FALSE(chord->active) << "a second after the switch it toggles again";
    // Releases the injected keys and runs a frame, so that none is still held when the test ends.
    for (KeyCode key : {KeyCode::RightControl, KeyCode::C, KeyCode::H})
        engine::inject::key(key, false);
    frames(1);
}

TEST_F(CheatComponentTest, TheFrameRateShowsEachFrameAndAveragesWholeWindows) {
    auto* counter = build<ui::UICheatScreenFPS>(layout::cheatsFpsLayout());
    // 1 / 0.016 is 62.5, shown as 62. The average keeps its starting 0 because the first window
    // has not closed yet.
    counter->step(0.016f);
    EXPECT_EQ(text(counter->fpsText), "62");
    EXPECT_EQ(text(counter->fpsAvarageText), "0");

    // Sixty steps of 0.02 s add 1.2 s, enough to close a window, at 1 / 0.02 = 50 frames a second.
    // The single faster frame before them does not move the whole-number average off 50.
    for (int i = 0; i < 60; ++i)
        counter->step(0.02f);
    EXPECT_EQ(counter->fpsAvarage, 50);
    EXPECT_EQ(text(counter->fpsAvarageText), "50");

    // A frame longer than the window closes it with no sample: the average stays.
    counter->fpsAvarageList.clear();
    // Emptying the samples and the timer makes the long step the whole window, the case where an
    // average would have nothing to divide by.
    counter->timeFps = 0;
    counter->step(2.0);
    EXPECT_EQ(counter->fpsAvarage, 50);
    EXPECT_TRUE(counter->fpsAvarageList.empty());
}

// Records the free-camera events in the order they arrive. The fixture itself is the listener, so
// it signs off in TearDown before it is destroyed.
class FreeCamControlTest : public CheatsTest {
  protected:
    void SetUp() override {
        CheatsTest::SetUp();
        core::GameMode_EventManager::AddListener<club::CEOToggleFreeCamEvent>(
            this, &FreeCamControlTest::onFreeCam);
    }
    void TearDown() override {
        core::GameMode_EventManager::RemoveListener<club::CEOToggleFreeCamEvent>(
            this, &FreeCamControlTest::onFreeCam);
        // The time scale is global. Setting it back to 1 keeps a test that stops halfway through a
        // pause from freezing the time of the next one.
        engine::Time::setTimeScale(1);
        CheatsTest::TearDown();
    }
    void onFreeCam(club::CEOToggleFreeCamEvent& e) { freeCam.push_back(e.active); }
    std::vector<bool> freeCam;
};

TEST_F(FreeCamControlTest, FreeCameraOnClosesTheControlAndTheBarBringsItBackAsLeft) {
    auto* control = opened<ui::UIFreeCamControl>(GUIType::CEO_FREECAM_CONTROL);
    ASSERT_NE(control, nullptr);
    control->freeCamToggle->setIsOn(true);
    frames(1);
    EXPECT_EQ(freeCam, std::vector<bool>{true});
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_FREECAM_CONTROL));

    auto* bar = opened<ui::UICheatScreenCEOMobile>(GUIType::CHEATS_CEO_MOBILE);
    ASSERT_NE(bar, nullptr);
    bar->freeCamControlButton->press();
    frames(1);
    ASSERT_TRUE(gui->IsScreenOpen(GUIType::CEO_FREECAM_CONTROL));
    // The control is fetched again after it was closed and reopened, so the test does not rely on
    // the earlier pointer.
    control = opened<ui::UIFreeCamControl>(GUIType::CEO_FREECAM_CONTROL);
    EXPECT_TRUE(control->freeCamToggle->isOn());
    EXPECT_EQ(freeCam.size(), 1u) << "showing the flags runs no handler";

    // Switching off sends the event but leaves the control open, unlike switching on, which closes
    // it.
    control->freeCamToggle->setIsOn(false);
    EXPECT_EQ(freeCam, (std::vector<bool>{true, false}));
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::CEO_FREECAM_CONTROL));
    // The bar's button follows the real state: pressed now, it closes the control.
    bar->freeCamControlButton->press();
    frames(1);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CEO_FREECAM_CONTROL));
}

TEST_F(FreeCamControlTest, PauseStopsScaledTimeAndTheHudToggleHidesTheClubHud) {
    auto* control = opened<ui::UIFreeCamControl>(GUIType::CEO_FREECAM_CONTROL);
    ASSERT_NE(control, nullptr);
    control->pauseToggle->setIsOn(true);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(ui::UIFreeCamControl::pauseState);
    control->pauseToggle->setIsOn(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The HUD is opened first so that there is something to hide. The toggle works in reverse: on
    // hides the HUD, off shows it.
    gui->ShowGUI(GUIType::HUD_CEO);
    control->guiToggle->setIsOn(true);
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::HUD_CEO));
    control->guiToggle->setIsOn(false);
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::HUD_CEO));
}

TEST_F(CheatComponentTest, TheBarsFlagsRememberOnlyWhatTheBarOpened) {
    auto* bar = opened<ui::UICheatScreenCEOMobile>(GUIType::CHEATS_CEO_MOBILE);
    ASSERT_NE(bar, nullptr);
    bar->fpsButton->press();
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
    // Closes the counter behind the bar's back, which leaves the bar's flag set while the screen
    // is gone.
    gui->DisableGUI(GUIType::CHEATS_FPS);
    // The flag is still set: this press only clears it, the next opens again.
    bar->fpsButton->press();
    EXPECT_FALSE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
    bar->fpsButton->press();
    EXPECT_TRUE(gui->IsScreenOpen(GUIType::CHEATS_FPS));
}

}  // namespace
