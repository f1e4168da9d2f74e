// The new-day pop-up's scouting button is reached by keyboard.

#include "../../console/pad_fixture.h"
#include "base/ui/gui_type.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/standalone_input_module.h"
#include "input/input_configuration.h"
#include "ui/club/match/new_day_match_info.h"

namespace {

class NewDayMatchInfoKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // Stops here if the base fixture failed, since the event system and the manager are used
        // next.
        if (HasFatalFailure()) return;
        input::configureGameInput();
        events = engine::ui::EventSystem::current();
        ASSERT_NE(events, nullptr);
        // The event system gets its input module before the pop-up is shown, so the Tab presses
        // sent by the test have something to turn them into selection changes.
        events->gameObject().addComponent<engine::ui::StandaloneInputModule>();
        manager->ShowGUI(ui::GUIType::CEO_NEW_DAY_MATCH_INFO);
        frames(3);
        screen = dynamic_cast<ui::UICEONewDayMatchInfo*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_NEW_DAY_MATCH_INFO)));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->startScoutingButton);
    }
    // Holds the key for one frame and releases it for another, so that the next press of the same
    // key counts as a new one.
    void press(engine::KeyCode key) {
        engine::inject::key(key, true);
        frames(1);
        engine::inject::key(key, false);
        frames(1);
    }

    engine::ui::EventSystem* events = nullptr;
    ui::UICEONewDayMatchInfo* screen = nullptr;
};

TEST_F(NewDayMatchInfoKeysTest, TabReachesTheScoutingButton) {
    bool reached = false;
    // The selection is checked before each press, so a button selected from the start needs no
    // Tab, and one further on has to be reached within 49 presses.
    for (int i = 0; i < 50 && !reached; ++i) {
        reached = events->currentSelectedGameObject() == &screen->startScoutingButton->gameObject();
        if (!reached) press(engine::KeyCode::Tab);
    }
    EXPECT_TRUE(reached);
}

}  // namespace
