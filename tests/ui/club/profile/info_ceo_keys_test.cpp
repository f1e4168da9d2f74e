// The manager's profile by keyboard and, with gamepad control on, by pad: the season boxes and
// the close button are reached, the pad starts on the first season, and the screen tells the
// HUD when it opens and closes.

#include <string>
#include <vector>

#include "../../console/pad_fixture.h"
#include "base/club/ceo_events.h"
#include "data/club/club_state_fixture.h"
#include "data/hub/dao.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "support/ui_input.h"
#include "ui/club/profile/ui_ceo_info_ceo.h"

namespace {

class InfoCeoKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        if (HasFatalFailure()) return;
        ui_input::useKeyboard();
        DB::DAO::loadDinData(tableSection(
            "Ceo_Season_History_Ceo",
            {"id", "season", "team_id", "league_type", "ended", "matches", "wins", "score"},
            {{"1", "1", "7", "ProLeague2ndDivision", "1", "3", "1", "10"},
             {"2", "2", "7", "ProLeague1stDivision", "0", "0", "0", "0"}}));
    }
    ui::UICEOInfoCEO* open() {
        manager->ShowGUI(ui::GUIType::CEO_INFO_CEO);
        frames(2);
        return dynamic_cast<ui::UICEOInfoCEO*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_INFO_CEO)));
    }
    std::vector<engine::GameObject*> seasonBoxes(ui::UICEOInfoCEO& screen) {
        std::vector<engine::GameObject*> found;
        for (auto* box : screen.gameObject().getComponentsInChildren<ui::UICEOInfoCEOHistoryBox>())
            found.push_back(&box->gameObject());
        return found;
    }
};

TEST_F(InfoCeoKeysTest, TabReachesEverySeasonAndTheCloseButtonAndEscapeCloses) {
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    ui::UICEOInfoCEO* screen = open();
    ASSERT_NE(screen, nullptr);
    auto boxes = seasonBoxes(*screen);
    ASSERT_EQ(boxes.size(), 2u);
    for (engine::GameObject* box : boxes)
        EXPECT_TRUE(ui_input::tabTo(*box));
    ASSERT_TRUE(screen->closeButton);
    EXPECT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_INFO_CEO));
    ASSERT_EQ(hud.events.size(), 2u);
    EXPECT_EQ(hud.events[0].gui, ui::GUIType::CEO_INFO_CEO);
    EXPECT_TRUE(hud.events[0].opened);
    EXPECT_FALSE(hud.events[1].opened);
}

TEST_F(InfoCeoKeysTest, ThePadStartsOnTheFirstSeasonAndMovesDownToTheNext) {
    gamepad(true);
    ui::UICEOInfoCEO* screen = open();
    ASSERT_NE(screen, nullptr);
    auto boxes = seasonBoxes(*screen);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(ui_input::selectedObject(), boxes[0]);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    // Headless frames are not drawn: lay the canvases out as a drawn frame would.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadDown);
    EXPECT_EQ(ui_input::selectedObject(), boxes[1]) << ui_input::focused();
    // Back on top of the focus stack, the pad returns to the first season.
    screen->RestoreFocus();
    frames(3);
    EXPECT_EQ(ui_input::selectedObject(), boxes[0]);
    screen->CloseScreen();
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
