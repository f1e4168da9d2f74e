// The house screens by keyboard and, with gamepad control on, by pad: the tabs, the upgrade
// buttons and the close button are reached, Return chooses a tab, the pad starts on the
// bedrooms, and a broken structure's alert opens filled and leads to the upgrades.

#include <string>

#include "../../console/pad_fixture.h"
#include "base/club/ceo_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/club_state_fixture.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/save_game_data.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "house_screens_fixture.h"
#include "support/ui_input.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/house/ui_ceo_info_house.h"
#include "ui/club/house/ui_ceo_move_house.h"
#include "ui/framework/widgets/popup_info.h"

namespace {

// Opens the screens through the GUI manager instead of building them alone, so focus, key presses
// and open or close events take part. SetUp adds no club managers, which is why the improve
// buttons stay disabled even with 100,000 in the balance.
class HouseScreensKeysTest : public PadTest {
  protected:
    void SetUp() override {
        PadTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the lines below would run on a half-prepared fixture.
        if (HasFatalFailure()) return;
        ui_input::useKeyboard();
        core::SceneLoader::setActualSceneForTesting(core::SceneType::HOUSE_CEO_1);
        StandInHouse::install([] { return 1; });
        // The HOUSE_IMPROVES block and the active season set below are both needed for the
        // upgrades toggle to be interactable; without either one, Tab could not reach it.
        DB::DAO::loadDinData(
            houseScreensCatalog("HOUSE_CEO_1") +
            tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "HOUSE_IMPROVES"}}));
        DB::SaveGame::GetSaveGameData()->House = 0;
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("money")->Value = 100000;
        core::DM::Get()->setSeasonActive(true);
        DB::CCeo_StructuresDAO::checkInitUpgrades();
    }
    // The tab is a static that the screen reads while opening, so it has to be set before ShowGUI.
    // The result is null if the manager holds another kind of screen, hence the ASSERT_NE in the
    // tests.
    ui::UICEOInfoHouse* open(ui::InfoHouseTabType tab) {
        ui::ClubScreenTabs::infoHouse = tab;
        manager->ShowGUI(ui::GUIType::CEO_STRUCTURES);
        frames(2);
        return dynamic_cast<ui::UICEOInfoHouse*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_STRUCTURES)));
    }
};

TEST_F(HouseScreensKeysTest, TabReachesTheTabsAndTheUpgradesReturnChoosesATabEscapeCloses) {
    // Has to exist before the screen opens, or the first event would be the wrong one.
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    ui::UICEOInfoHouse* screen = open(ui::InfoHouseTabType::UPGRADES);
    ASSERT_NE(screen, nullptr);
    for (auto* toggle : {screen->infoHouseToggle.get(), screen->upgradesToggle.get(),
                         screen->nextHouseToggle.get()}) {
        SCOPED_TRACE(toggle->gameObject().name());
        EXPECT_TRUE(ui_input::tabTo(toggle->gameObject()));
    }
    ui::UICEOInfoHouseUpgradesPanel& panel = *screen->upgradesPanel;
    // Without a club to pay, the improve buttons are skipped and the explanations reached.
    for (auto* item : {panel.relaxItem.get(), panel.trainingItem.get(), panel.bedsItem.get()}) {
        SCOPED_TRACE(item->teamTaskId);
        EXPECT_FALSE(item->upgradeButton->interactable());
        EXPECT_TRUE(ui_input::tabTo(item->tooltipButton->gameObject()));
    }
    // Return on one shows the area's explanation.
    ASSERT_TRUE(ui_input::tabTo(panel.bedsItem->tooltipButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    ASSERT_TRUE(panel.uiPopupInfo->gameObject().activeSelf());
    EXPECT_EQ(panel.uiPopupInfo->nameText->text(), "Bedrooms");
    EXPECT_TRUE(ui_input::tabTo(panel.uiPopupInfo->closeButton->gameObject()));
    // Closes the explanation again, with the focus on its close button, before the tabs are tried.
    ui_input::press(engine::KeyCode::Return);

    ASSERT_TRUE(ui_input::tabTo(screen->nextHouseToggle->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(screen->nextHousePanel->gameObject().activeSelf());
    EXPECT_FALSE(panel.gameObject().activeSelf());

    ASSERT_TRUE(screen->closeButton);
    EXPECT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));
    ui_input::press(engine::KeyCode::Escape);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_STRUCTURES));
    // Only the first and last events are checked, so others in between are allowed: the screen
    // must announce its opening first and its closing last.
    ASSERT_GE(hud.events.size(), 2u);
    EXPECT_EQ(hud.events.front().gui, ui::GUIType::CEO_STRUCTURES);
    EXPECT_TRUE(hud.events.front().opened);
    EXPECT_FALSE(hud.events.back().opened);
}

TEST_F(HouseScreensKeysTest, ThePadStartsOnTheBedroomsAndMovesOn) {
    // Switched on before the screen opens, so that opening it already picks the selected widget
    // and makes it the current console screen.
    gamepad(true);
    ui::UICEOInfoHouse* screen = open(ui::InfoHouseTabType::UPGRADES);
    ASSERT_NE(screen, nullptr);
    frames(2);
    engine::GameObject* beds = &screen->upgradesPanel->bedsItem->tooltipButton->gameObject();
    EXPECT_EQ(ui_input::selectedObject(), beds) << ui_input::focused();
    EXPECT_TRUE(console->IsCurrentConsoleUI(&screen->gameObject()));
    // Lays the canvases out before the D-pad press, so that the widgets have positions to move
    // between.
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    ui_input::pressPad(engine::PadButton::DPadUp);
    // Asks only that the selection leaves the bedrooms, not where it lands, so rearranging the
    // panel does not break the test.
    EXPECT_NE(ui_input::selectedObject(), beds) << ui_input::focused();
    // Presses whatever is now selected. The effect is not checked; closing must still release the
    // console afterwards.
    ui_input::pressPad(engine::PadButton::A);
    screen->CloseScreen();
    EXPECT_FALSE(console->IsCurrentConsoleUI(&screen->gameObject()));
}

TEST_F(HouseScreensKeysTest, ABreakOpensTheFilledAlertWhoseButtonsAreReachedAndLeadOn) {
    // With the repair mission completed the alert's button to the upgrades is interactable.
    // Loading this section leaves the catalog and the saved structures in place, as the next line
    // relies on structure 12.
    DB::DAO::loadDinData(tableSection("Ceo_Missions", {"id", "id_mission", "completed"},
                                      {{"1", "STRUCTURES_REPAIR", "True"}}));
    // Changes the saved row in place. Structure 12 is the marketing one, and the request below
    // carries the same id.
    DB::DAO::Ceo_Structures->getByid(12)->is_broken = true;
    core::screens().open(core::StructureBreakRequest{12});
    frames(2);
    auto* alert = dynamic_cast<ui::UICEOStructureBreak*>(
        screenOf(manager->GetGUI(ui::GUIType::CEO_STRUCTURE_BREAK)));
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_STRUCTURE_BREAK));
    ASSERT_NE(alert->structure, nullptr);
    EXPECT_EQ(alert->structure->id, 12);
    EXPECT_TRUE(ui_input::tabTo(alert->okButton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(alert->openStructureButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    // Gives the alert time to close and the house screen time to open before either is checked.
    frames(2);
    EXPECT_FALSE(manager->IsScreenOpen(ui::GUIType::CEO_STRUCTURE_BREAK));
    EXPECT_TRUE(manager->IsScreenOpen(ui::GUIType::CEO_STRUCTURES));
    auto* screen =
        dynamic_cast<ui::UICEOInfoHouse*>(screenOf(manager->GetGUI(ui::GUIType::CEO_STRUCTURES)));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->upgradesPanel->gameObject().activeSelf());
}

TEST_F(HouseScreensKeysTest, TheMoveHouseButtonsAreReachedByTab) {
    // The club is in house 1, so the offer is house 2, which costs 2,000 and asks for level 4. The
    // balance of 100,000 covers the price, which leaves the level as the obstacle.
    manager->ShowGUI(ui::GUIType::CEO_MOVEHOUSE);
    frames(2);
    auto* screen =
        dynamic_cast<ui::UICEOMoveHouse*>(screenOf(manager->GetGUI(ui::GUIType::CEO_MOVEHOUSE)));
    ASSERT_NE(screen, nullptr);
    // Without the CEO level the move is refused and skipped; Continue is reached.
    EXPECT_FALSE(screen->moveHouseButton->interactable());
    EXPECT_TRUE(ui_input::tabTo(screen->continueButton->gameObject()));
    EXPECT_TRUE(ui_input::tabTo(screen->closeButton->gameObject()));
}

}  // namespace
