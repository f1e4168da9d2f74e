// The live match screen's own controls by keyboard and, with gamepad control on, by pad.

#include <algorithm>
#include <string>
#include <vector>

#include "../../console/pad_fixture.h"
#include "base/ui/gui_type.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/club/match/match_round_view.h"
#include "ui/club/match/match_simulator.h"

namespace {

// Key and pad presses are injected into the live match screen, and the tests read the match speed
// and the engine's time scale that its buttons set. The set-up configures the game's input, adds
// an input module to the current event system, shows the screen and keeps its round panel. The
// helpers then press keys or move the focus by Tab, running frames so that each step takes effect.
// The time scale is shared by the whole engine and is put back after each test.
class MatchSimulatorKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        input::configureGameInput();
        events = engine::ui::EventSystem::current();
        // The module is added to the event system's own object, so without one the set-up cannot
        // go on.
        ASSERT_NE(events, nullptr);
        auto* module = events->gameObject().addComponent<engine::ui::StandaloneInputModule>();
        module->submitButton = "Gui_Aceptar";
        module->cancelButton = "Gui_Back";
        manager->ShowGUI(ui::GUIType::CEO_MATCH_SIMULATOR);
        frames(3);
        screen = dynamic_cast<ui::UICEOMatchSimulator*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_SIMULATOR)));
        ASSERT_NE(screen, nullptr);
        view = screen->extendedRoundPanel.get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        // A test can end with the time stopped at 0 or doubled to 2, and the next one would start
        // with it.
        engine::Time::setTimeScale(1);
        PadTest::TearDown();
    }
    void press(engine::KeyCode key) {
        // Down and up are seen in separate frames, so that pressing the same key again counts as a
        // new press.
        engine::inject::key(key, true);
        frames(1);
        engine::inject::key(key, false);
        frames(1);
    }
    void padA() {
        engine::inject::padButton(engine::PadButton::A, true);
        frames(1);
        engine::inject::padButton(engine::PadButton::A, false);
        frames(1);
    }
    engine::GameObject* focused() const { return events->currentSelectedGameObject(); }
    // Tabs until the control is focused; false when a whole round of Tabs misses it.
    bool tabTo(engine::Component& control) {
        // The focus is checked before each Tab, so a control that already has it is found without
        // a key press; the limit keeps a control out of reach from looping for ever.
        for (int i = 0; i < 80; ++i) {
            if (focused() == &control.gameObject()) return true;
            press(engine::KeyCode::Tab);
        }
        return false;
    }

    engine::ui::EventSystem* events = nullptr;
    ui::UICEOMatchSimulator* screen = nullptr;
    ui::UICEOMatchSimulatorExtendedSet* view = nullptr;
};

TEST_F(MatchSimulatorKeysTest, TabReachesTheSpeedPlayAndSkipButtonsAndReturnPressesThem) {
    for (engine::ui::Button* button :
         {view->speedButtons[0].get(), view->speedButtons[1].get(), view->pauseButton.get(),
          view->playButton.get(), view->fastButton.get(), screen->skipButton.get()})
        EXPECT_TRUE(tabTo(*button)) << button->gameObject().name();

    ASSERT_TRUE(tabTo(*view->speedButtons[1]));
    press(engine::KeyCode::Return);
    EXPECT_EQ(view->currentSpeed, 3);
    ASSERT_TRUE(tabTo(*view->pauseButton));
    press(engine::KeyCode::Return);
    // With the time scale at 0 frames still run and take input, which the way to the play button
    // below relies on.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    ASSERT_TRUE(tabTo(*view->playButton));
    press(engine::KeyCode::Return);
    // Play comes after pause, so the 1 read here is a real change from 0.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(MatchSimulatorKeysTest, WithGamepadControlThePadPressesTheFocusedPlayButton) {
    gamepad(true);
    frames(1);
    // The focus is set straight on the button, so this test depends on the pad's press alone and
    // not on the Tab order.
    manager->SetFocus(&view->fastButton->gameObject());
    frames(1);
    padA();
    EXPECT_EQ(engine::Time::timeScale(), 2);
    manager->SetFocus(&view->speedButtons[1]->gameObject());
    frames(1);
    padA();
    // The second speed button sets a speed of 3, not its index, just as it does by keyboard.
    EXPECT_EQ(view->currentSpeed, 3);
}

}  // namespace
