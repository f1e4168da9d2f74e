// The tutorial popup (its panel's and its tips' next buttons) and the first-match tutorial by
// keyboard and, with gamepad control on, by pad: their buttons are reached and pressed.

#include <string>

#include "../../console/pad_fixture.h"
#include "club/ceo_tutorial_manager.h"
#include "data/catalogs/missions.h"
#include "data/catalogs/tutorial_tips.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/club/dayflow/ui_ceo_tutorial.h"
#include "ui/club/dayflow/ui_ceo_tutorial_match.h"

namespace {

// The base fixture supplies the screen manager, the frame stepping and the switch for gamepad
// control. This class adds the mission data and the two ways in: through the tutorial driver for
// the popup, and straight through the manager for the match tutorial.
class DayFlowKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        ui_input::useKeyboard();
        // Both tables are emptied first, so rows loaded elsewhere cannot add tips to this
        // tutorial. With a mission row and no tip row, one press of next is enough to end it.
        DB::DAO::Ceo_List_Missions->clear();
        DB::DAO::Ceo_List_Tutorial_Tips->clear();
        DB::DAO::loadDinData(tableSection(
            "Ceo_List_Missions",
            {"id", "order", "isAutoComplete", "trigger_tutorial", "has_tutorial_panel"},
            {{"END_DAY", "1", "False", "TUTORIAL_END_DAY", "True"}}));
    }
    ui::UICEOTutorial* openPopup() {
        club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_END_DAY, true);
        // The popup is looked up after two frames have run; if it did not open, the cast gives
        // null and the caller's ASSERT_NE reports it.
        frames(2);
        return dynamic_cast<ui::UICEOTutorial*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL)));
    }
    ui::UICEOTutorialMatch* openMatchTutorial() {
        manager->ShowGUI(ui::GUIType::CEO_TUTORIAL_MATCH);
        auto* screen = dynamic_cast<ui::UICEOTutorialMatch*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL_MATCH)));
        // Empty gamers and picks with even win powers will do here, since these tests look at the
        // buttons and at which screen is open.
        if (screen) screen->Init({}, {}, {}, {}, 50, 50);
        frames(3);
        return screen;
    }
    // Headless frames are not drawn: lay the canvases out as a drawn frame would.
    static void layOut() {
        engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    }
};

TEST_F(DayFlowKeysTest, ThePopupsNextButtonIsReachedAndPressedByKeyboardAndByPad) {
    for (bool byPad : {false, true}) {
        SCOPED_TRACE(byPad ? "pad" : "keyboard");
        // Set in both cases, so the keyboard run has pad control switched off explicitly.
        gamepad(byPad);
        ui::UICEOTutorial* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        engine::GameObject& next = popup->nextButton->gameObject();
        if (byPad) {
            // The pad case is handed its focus, so it covers the press of A and not the way to the
            // button. The keyboard case has to reach the button by tabbing.
            manager->SetFocus(&next);
            frames(2);
            ASSERT_EQ(ui_input::selectedObject(), &next);
            ui_input::pressPad(engine::PadButton::A);
        } else {
            ASSERT_TRUE(ui_input::tabTo(next));
            ui_input::press(engine::KeyCode::Return);
        }
        EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL));
        // Shown again on the next case.
        DB::DAO::Ceo_Missions->clear();
    }
}

TEST_F(DayFlowKeysTest, TheTipsNextButtonIsReachedByKeyboardAndEndsATutorialOfOneTip) {
    // The two sections are joined and loaded in one call: a mission whose tutorial has no panel,
    // and a single tip for that tutorial, tied to the tag ANCHOR_A.
    DB::DAO::loadDinData(
        tableSection("Ceo_List_Missions",
                     {"id", "order", "isAutoComplete", "trigger_tutorial", "has_tutorial_panel"},
                     {{"TASK_OPEN_PLAYER", "2", "False", "TUTORIAL_SKILL", "False"}}) +
        tableSection("Ceo_List_Tutorial_Tips",
                     {"id", "prefab", "tag", "tutorial", "order", "locale"},
                     {{"1", "Tip", "ANCHOR_A", "TUTORIAL_SKILL", "1", "_tip_a"}}));
    // An empty builder is enough, as the test presses the popup's own button and never looks
    // inside the tip.
    engine::Runtime::get().registerPrefab("GUI_CEO_Tutorial_Tip", [](engine::GameObject&) {});
    // The tag must equal the one in the tip row, and the object is made before Init so that the
    // tip has its anchor from the start.
    engine::GameObject::create("ANCHOR_A")->setTag("ANCHOR_A");
    club::CEOTutorialManager::Init(DB::CEOMissionTutorial::TUTORIAL_SKILL, false);
    frames(2);
    auto* popup =
        dynamic_cast<ui::UICEOTutorial*>(screenOf(manager->GetGUI(ui::GUIType::CEO_TUTORIAL)));
    ASSERT_NE(popup, nullptr);
    // With has_tutorial_panel False the content stays hidden, so the way on is the tips' next
    // button and not the panel's.
    EXPECT_FALSE(popup->contentGO->activeSelf());
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_BLACK));
    ASSERT_TRUE(ui_input::tabTo(popup->nextButtonForTips->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL));
    // The one tip was also the last, so the same press takes the backdrop away with the popup.
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_BLACK));
}

TEST_F(DayFlowKeysTest, TheFirstMatchTutorialsButtonsAreReachedByKeyboardAndThePadSkips) {
    ui::UICEOTutorialMatch* screen = openMatchTutorial();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(ui_input::tabTo(screen->nextStepButton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(screen->skipButton->gameObject()));
    // The keyboard part left skip selected. Pad control is switched on after it, and a frame runs
    // before the layout and the first pad move.
    gamepad(true);
    frames(1);
    layOut();
    // The pad moves between the visible buttons and presses skip.
    for (int i = 0; i < 4 && ui_input::selectedObject() != &screen->skipButton->gameObject(); ++i)
        ui_input::pressPad(engine::PadButton::DPadRight);
    // The loop gives up after four moves, so a skip button the pad cannot reach fails here instead
    // of hanging the test.
    ASSERT_EQ(ui_input::selectedObject(), &screen->skipButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_TUTORIAL_MATCH));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_MATCH_SIMULATOR));
}

}  // namespace
