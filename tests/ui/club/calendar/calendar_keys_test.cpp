// The calendar and the rival team screen by keyboard and pad: Tab reaches the month buttons,
// the days that take a click, the friendly panel's rows and buttons, and the rival team's actions
// and meeting answers; with gamepad control on, each screen and panel holds the pad focus.

#include "calendar_fixture.h"
#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "data/catalogs/missions.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/framework/console_ui_manager.h"

namespace {

class CalendarScreenKeysTest : public CalendarScreenTest {
  protected:
    void SetUp() override {
        CalendarScreenTest::SetUp();
        // The base set-up may have stopped early, and the steps below need what it builds.
        if (HasFatalFailure()) return;
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
        ui_input::useKeyboard();
        console = ui::ConsoleUIManager::Instance();
        ASSERT_NE(console, nullptr);
    }
    // Tab is pressed before the focus is first looked at, so a control that already has the focus
    // must be reached again by going round. A failed assertion returns from this helper alone:
    // Return is not pressed, but the test goes on.
    static void choose(const engine::GameObject& control) {
        ASSERT_TRUE(ui_input::tabTo(control)) << control.name();
        ui_input::press(engine::KeyCode::Return);
    }

    ui::ConsoleUIManager* console = nullptr;
};

TEST_F(CalendarScreenKeysTest, TabReachesTheMonthButtonsTheDaysAndTheFriendlyPanel) {
    ui::UICEOCalendar* screen = openCalendar();
    ASSERT_NE(screen, nullptr);
    // The screen must hold the pad focus as soon as it is open, before a key is pressed.
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    choose(screen->nextButton->gameObject());
    EXPECT_EQ(screen->watchingMonthDate, core::GameDate(2018, 4, 1));
    // Going back also returns the grid to March, which the day boxes used below rely on.
    choose(screen->prevButton->gameObject());
    EXPECT_EQ(screen->watchingMonthDate, core::GameDate(2018, 3, 1));
    // The 5th has matches and an event. Its button is only reached, not pressed, so the calendar
    // stays as it is.
    EXPECT_TRUE(ui_input::tabTo(box(*screen, 5).thisButton->gameObject()));

    // A free day opens the panel for that day.
    ui::UICEOCalendarGridBox& free = box(*screen, 21);
    // No fixture row falls on the 21st. The flag is set by hand and the box set up again from it,
    // so the test does not depend on how the screen decides that a day is free.
    free.dataGroup.friendlyAvailable = true;
    free.InitFriendlyAvailable();
    choose(free.thisButton->gameObject());
    ui::UICEOCalendarFriendlyPanel& panel = *screen->friendlyPanel;
    ASSERT_TRUE(panel.panelGO->activeSelf());
    // The panel's time is a whole number, so the float from at() is cut down the same way before
    // comparing.
    EXPECT_EQ(panel.time, static_cast<int>(at(core::GameDate(2018, 3, 21))));
    // Picking a rival team must make the proposal button usable, which is checked before tabbing
    // to it.
    choose(panel.boxList[0]->selectButton->gameObject());
    EXPECT_TRUE(panel.sendProposalButton->interactable());
    // Reached without Return, so no proposal is sent and the panel is still open for its close
    // button.
    EXPECT_TRUE(ui_input::tabTo(panel.sendProposalButton->gameObject()));
    choose(panel.closeButton->gameObject());
    EXPECT_FALSE(panel.panelGO->activeSelf());
}

TEST_F(CalendarScreenKeysTest, TabReachesTheRivalTeamsActionsAndMeetingAnswers) {
    // The history block, the active season and the hired CEO are all in place before the screen is
    // opened.
    auto block = std::make_shared<DB::CCeo_HistoryBlocks>();
    block->id = 1;
    block->id_block = DB::DbString("RELATIONS_TEAMS");
    DB::DAO::Ceo_HistoryBlocks->save(block, false);
    data->setSeasonActive(true);
    hire("CEO", 50);
    core::screens().open(core::StackedRivalTeamRequest{kFriendTeam});
    engine::Runtime::get().runFrames(2);
    // This screen is stackable: its id is made from the type and the team's number as text, so it
    // has to name the same team as the request above.
    ui::CanvasLoader* loader = gui->GetGUI(
        ui::GUIType::CEO_NPC_TEAM,
        gui->GetStackableScreenId(ui::GUIType::CEO_NPC_TEAM, std::to_string(kFriendTeam)));
    auto* screen = dynamic_cast<ui::UICEORivalTeam*>(loader ? loader->screen.get() : nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    EXPECT_TRUE(ui_input::tabTo(screen->friendlyMatchButton->gameObject()));
    choose(screen->meetingButton->gameObject());
    ASSERT_TRUE(screen->meetingPanel->activeSelf());
    // The open meeting panel takes the pad focus over from the screen; cancelling has to hand it
    // back, as the last check asks.
    EXPECT_TRUE(console->IsCurrentConsoleUI(screen->meetingPanel.get()));
    // Accepting is only reached, not pressed, so the panel is still open when cancel is chosen.
    EXPECT_TRUE(ui_input::tabTo(screen->acceptMeetingButton->gameObject()));
    choose(screen->cancelMeetingButton->gameObject());
    EXPECT_FALSE(screen->meetingPanel->activeSelf());
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
