// The result screen's buttons by keyboard and, with gamepad control on, by pad.

#include "../../console/pad_fixture.h"
#include "base/events/event_manager.h"
#include "base/ui/gui_type.h"
#include "club/flow/ceo_flow_state_events.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/club/match_result/result_league_panels.h"
#include "ui/club/match_result/ui_ceo_match_result.h"

namespace {

// The listener is a plain function that captures nothing, so its count lives outside the fixture
// and SetUp has to zero it before each test.
int closedCount = 0;
void onClosed(club::CEOCloseMatchResultEvent&) {
    ++closedCount;
}

class MatchResultKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so this check keeps
        // the lines below from using a half-built fixture.
        if (HasFatalFailure()) return;
        input::configureGameInput();
        events = engine::ui::EventSystem::current();
        ASSERT_NE(events, nullptr);
        auto* module = events->gameObject().addComponent<engine::ui::StandaloneInputModule>();
        module->submitButton = "Gui_Aceptar";
        module->cancelButton = "Gui_Back";
        closedCount = 0;
        core::GameMode_EventManager::AddListener<club::CEOCloseMatchResultEvent>(&onClosed);
        manager->ShowGUI(ui::GUIType::CEO_MATCH_RESULT);
        frames(3);
        screen = dynamic_cast<ui::UICEOMatchResult*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_MATCH_RESULT)));
        ASSERT_NE(screen, nullptr);
        screen->InitDirectToLeague();
        frames(3);
    }
    void TearDown() override {
        core::GameMode_EventManager::RemoveListener<club::CEOCloseMatchResultEvent>(&onClosed);
        // The fast-forward test leaves the engine's time scale at 20. The scale is shared by the
        // whole process, so it goes back to 1 here before other tests run.
        engine::Time::setTimeScale(1);
        PadTest::TearDown();
    }
    // One frame with the key down and one with it up, so that two calls in a row with the same key
    // count as two separate presses.
    void press(engine::KeyCode key) {
        engine::inject::key(key, true);
        frames(1);
        engine::inject::key(key, false);
        frames(1);
    }
    engine::GameObject* focused() const { return events->currentSelectedGameObject(); }
    // Looks at the focus before each Tab, so a control that already has it costs no key press.
    // After 40 looks the search gives up, which keeps an unreachable control from hanging the
    // test.
    bool tabTo(engine::Component& control) {
        for (int i = 0; i < 40; ++i) {
            if (focused() == &control.gameObject()) return true;
            press(engine::KeyCode::Tab);
        }
        return false;
    }

    engine::ui::EventSystem* events = nullptr;
    ui::UICEOMatchResult* screen = nullptr;
};

TEST_F(MatchResultKeysTest, TabReachesTheTablesFinishAndReturnClosesTheScreenOnce) {
    frames(200);
    ASSERT_TRUE(screen->leaguetableNextButton);
    ASSERT_TRUE(tabTo(*screen->leaguetableNextButton));
    press(engine::KeyCode::Return);
    // The second Return lands on a screen that is already finishing and must not send another
    // close event.
    press(engine::KeyCode::Return);
    frames(3);
    EXPECT_EQ(closedCount, 1);
}

TEST_F(MatchResultKeysTest, WithGamepadControlThePadPressesTheFastForward) {
    gamepad(true);
    frames(1);
    auto& fast = *screen->leagueTablePanel->fastForwardButton;
    // Focus is set directly, so this test rests on the pad's A button alone and not on how focus
    // travels to the button.
    manager->SetFocus(&fast.gameObject());
    frames(1);
    engine::inject::padButton(engine::PadButton::A, true);
    frames(1);
    engine::inject::padButton(engine::PadButton::A, false);
    frames(1);
    EXPECT_EQ(engine::Time::timeScale(), 20);
}

}  // namespace
