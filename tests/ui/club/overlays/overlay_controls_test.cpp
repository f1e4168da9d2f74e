/*
 * Presses the sleep widget's repair link and the result screen's accept button, first with the
 * keyboard and then with the gamepad. Both tests start the club, build the screen, move the focus
 * to the button and press it, then read the events kept by the recording controller. They expect
 * exactly two events of the right type, one for each press.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/events/base_event.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_timer.h"
#include "data/house/house_structure_events.h"
#include "engine/ui/event_system.h"
#include "overlay_fixture.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/framework/widgets/card_controls.h"

namespace {

class OverlayControlsTest : public OverlayTest {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        // These tests select controls and press keys, so they add an event system; the overlay
        // tests that invoke onClick directly do without it.
        engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    }
};

// The broken bed shows the sleep widget's repair link (the story keeps the presets' widgets
// hidden in this club).
TEST_F(OverlayControlsTest, TheRepairLinkAnswersTheKeyboardAndThePad) {
    startWith();
    ui::UICEO3DTasks* labels = buildLabels();
    labels->ShowData();
    auto row = club::GameMode_CEOTimer::convertTimerTaskToTaskDB(club::CEOTimerTask::TeamSleep);
    // The row ties the event to the sleep structure; the repair link can be reached once its
    // widget counts as broken.
    core::GameMode_EventManager::TriggerEvent(
        house::CEOStructureChangeStateEvent(true, false, false, row));
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Repair", 20));
    cards::press(engine::KeyCode::Return);
    cards::useGamepad(true);
    // The button is selected directly here, since the pad press is meant for the selected control
    // and no tabbing is done.
    labels->sleepUI->brokenButton->select();
    ui_input::pressPad(engine::PadButton::A);
    ASSERT_EQ(controller->events.size(), 2u);
    for (const auto& e : controller->events) {
        auto show = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(e);
        ASSERT_TRUE(show);
        EXPECT_EQ(show->guiType, ui::GUIType::CEO_STRUCTURES);
    }
}

TEST_F(OverlayControlsTest, TheResultsAcceptAnswersTheKeyboardAndThePad) {
    startWith();
    auto* canvas = engine::GameObject::create("Task Canvas");
    canvas->addComponent<engine::ui::Canvas>();
    engine::ui::rectTransformOf(*canvas).stretch();
    ui::UICEOTaskResult& result = layout::buildTaskResult(*canvas);
    result.FillData();
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Accept", 20));
    cards::press(engine::KeyCode::Return);
    cards::useGamepad(true);
    result.acceptButton->select();
    ui_input::pressPad(engine::PadButton::A);
    ASSERT_EQ(controller->events.size(), 2u);
    for (const auto& e : controller->events) {
        auto close = std::dynamic_pointer_cast<core::ClickedCloseEvent>(e);
        ASSERT_TRUE(close);
    }
}

}  // namespace
