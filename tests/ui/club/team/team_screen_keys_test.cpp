// The club screen by keyboard and, with gamepad control on, by pad: the tabs and every tab's
// buttons are reached with Tab, Return chooses, Escape closes; the pad starts each tab on its
// first box, its bumpers step through the tabs and A presses the chosen staff card's button.

#include "club/flow/ceo_flow_state_events.h"
#include "engine/ui/canvas_pass.h"
#include "input/input_event_manager.h"
#include "support/ui_input.h"
#include "team_screen_fixture.h"
#include "ui/club/players/players_member.h"
#include "ui/console/console_pad_box.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/gamer_info_boxes.h"

namespace {

using ui::CEOTeamTabs;

// Drives the club screen with simulated input, then checks where the focus sits, which panel shows
// and which event the player received. SetUp loads the story blocks, teams and house limits before
// either test opens the screen, because the optional buttons depend on them. The keyboard test
// goes through choose, so a control that Tab cannot reach fails there. The pad test raises the
// input manager's events directly and runs two frames before it reads the selection. Both tests
// end by checking that the console manager has let go of the closed screen.
class TeamScreenKeysTest : public TeamScreenTest {
  protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        engine::Runtime::get().registerPrefab(input::InputEventManager::kPrefab,
                                              input::InputEventManager::buildPersistentObject);
        // RELATIONS_TEAMS makes the relations tab selectable and HIRE_MKT gives the marketing post
        // its hire button; the keyboard test needs both.
        openClub(core::GameDate(2018, 1, 10, 12),
                 tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                              {{"1", "RELATIONS_TEAMS"}, {"2", "HIRE_MKT"}}));
        // One team in each of two conferences, so filtering by america still leaves team 9 in the
        // first row for Tab to reach.
        leagueTeams({{8, "west_europe", "LeagueGold", 60}, {9, "america", "LeagueGold", 30}});
        // With room for marketing in the house, the locked second sponsor place offers its hire
        // button, which the keyboard test presses to get to the staff tab.
        DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(0)->marketing_max_level = 1;
        ui_input::useKeyboard();
        console = ui::ConsoleUIManager::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use console
        // without checking it again.
        ASSERT_NE(console, nullptr);
    }
    static void gamepad(bool on) { ui_input::gamepadControl(on); }
    static void frames(int count) { engine::Runtime::get().runFrames(count); }
    // Tab to the control, then Return.
    static void choose(const engine::GameObject& control) {
        // ASSERT_TRUE returns from this helper alone, so the calling test carries on; the
        // control's name in the message tells which step failed.
        ASSERT_TRUE(ui_input::tabTo(control)) << control.name();
        ui_input::press(engine::KeyCode::Return);
    }

    ui::ConsoleUIManager* console = nullptr;
};

TEST_F(TeamScreenKeysTest, TabReachesEveryTabAndItsButtonsReturnChoosesEscapeCloses) {
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    // The overview: a gamer card opens the gamer's sheet.
    choose(screen->overviewPanel->memberBox[0]->ButtonBox->gameObject());
    ASSERT_FALSE(player->events.empty());
    auto sheet = std::dynamic_pointer_cast<club::CEOShowGenericGUIEvent>(player->events.back());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->guiType, ui::GUIType::CEO_PLAYER_INFO_FULLSCREEN);

    choose(screen->playersButton->gameObject());
    ASSERT_TRUE(shown(screen->playersPanel.get()));
    choose(screen->playersPanel->statsButton->gameObject());
    EXPECT_TRUE(shown(screen->playersPanel->memberBox[0]->statsBox.get()));
    EXPECT_TRUE(ui_input::tabTo(screen->playersPanel->memberBox[6]->ButtonBox->gameObject()));

    choose(screen->staffButton->gameObject());
    ASSERT_TRUE(shown(screen->staffPanel.get()));
    // The count taken before the press shows that one press adds exactly one event, whatever the
    // earlier steps have sent.
    const size_t asked = player->events.size();
    choose(screen->staffPanel->staffBoxes[1]->hireWithoutStaffButton->gameObject());
    ASSERT_EQ(player->events.size(), asked + 1);
    auto hire = std::dynamic_pointer_cast<club::CEOShowGUIHireStaffEvent>(player->events.back());
    ASSERT_TRUE(hire);
    EXPECT_EQ(hire->staffType, club::CEOStaffType::Marketing);
    auto* house = screen->gameObject().getComponentInChildren<ui::UICEOTeam_House>(true);
    EXPECT_TRUE(ui_input::tabTo(house->allHousesButton->gameObject()));

    choose(screen->sponsorsButton->gameObject());
    ASSERT_TRUE(shown(screen->sponsorsPanel.get()));
    // The second place's hire button leads to the staff tab.
    choose(*screen->sponsorsPanel->HireSecondSponsorButton);
    EXPECT_TRUE(shown(screen->staffPanel.get()));

    choose(screen->relationsButton->gameObject());
    ASSERT_TRUE(shown(screen->relationsPanel.get()));
    ui::UICEODropdown& selector = *screen->relationsPanel->conferenceFilterDropdown;
    choose(selector.mybutton->gameObject());
    EXPECT_TRUE(selector.listObject->activeSelf());
    // The list holds an item for each choice, so the loop presses Return on the one whose value is
    // america and passes over the others.
    for (const auto& item : selector.allItems)
        if (item->itemValue == "america") choose(item->gameObject());
    EXPECT_EQ(screen->relationsPanel->currentFilter, DB::KYNConferences::america);
    EXPECT_TRUE(ui_input::tabTo(screen->relationsPanel->teamBoxes[0]->rowbutton->gameObject()));

    // The focus is moved to the close button first, which proves that Tab reaches it; the screen
    // is then closed by Escape, not by Return on that button.
    ASSERT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_FALSE(gui->IsScreenOpen(ui::GUIType::CEO_TEAM));
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

TEST_F(TeamScreenKeysTest, ThePadStartsOnTheFirstBoxStepsThroughTheTabsAndPressesTheChosenCard) {
    // Pad control goes on before the screen opens, since the test expects the first card to be
    // selected without any key being pressed.
    gamepad(true);
    ui::UICEOTeam* screen = open();
    ASSERT_NE(screen, nullptr);
    frames(2);
    EXPECT_EQ(ui_input::selectedObject(),
              &screen->overviewPanel->memberBox[0]->ButtonBox->gameObject())
        << ui_input::focused();

    // The right bumper goes on to the gamers, then the staff.
    input::InputEventManager::OnTabBRight.raise();
    frames(2);
    EXPECT_TRUE(shown(screen->playersPanel.get()));
    EXPECT_EQ(ui_input::selectedObject(),
              &screen->playersPanel->memberBox[0]->ButtonBox->gameObject())
        << ui_input::focused();
    input::InputEventManager::OnTabBRight.raise();
    frames(2);
    ASSERT_TRUE(shown(screen->staffPanel.get()));
    // The pad box is a component of the staff card's own object, so the selected object can be
    // compared with it directly.
    auto* coach = screen->staffPanel->staffBoxes[0]->gameObject().getComponent<ui::ConsolePadBox>();
    ASSERT_NE(coach, nullptr);
    EXPECT_TRUE(coach->IsSelectedBox());
    EXPECT_EQ(ui_input::selectedObject(), &coach->gameObject()) << ui_input::focused();

    // A hires for the chosen post alone.
    const size_t asked = player->events.size();
    // The coach and marketing posts can both hire here. If A reached each card on the tab, more
    // than one event would arrive and the count would not be asked + 1.
    input::InputEventManager::OnAceptar.raise();
    ASSERT_EQ(player->events.size(), asked + 1);
    auto hire = std::dynamic_pointer_cast<club::CEOShowGUIHireStaffEvent>(player->events.back());
    ASSERT_TRUE(hire);
    EXPECT_EQ(hire->staffType, club::CEOStaffType::Coach);

    // Leaving the tab lets its boxes go.
    input::InputEventManager::OnTabBRight.raise();
    frames(2);
    EXPECT_TRUE(shown(screen->sponsorsPanel.get()));
    // The coach pointer is still read after the tab has changed: leaving the tab hides the panel
    // but keeps its cards.
    EXPECT_FALSE(coach->IsSelectedBox());
    screen->CloseScreen();
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

}  // namespace
