/*
 * Covers the three ways out of the current house: the move screen, the change-house boxes and the
 * alert for a broken structure. The move tests fill a screen, accept, and then look at the ledger,
 * the saved house and the scene being loaded, since a move has to change these together. A counter
 * on the leaving-scene port shows that one answer begins exactly one load. The box tests run the
 * same club through several balances and window states and compare what each house displays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_history.h"
#include "core/scene/leaving_scene_port.h"
#include "data/catalogs/missions.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "house_screens_fixture.h"
#include "support/stand_in.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/house/house_layouts.h"
#include "ui/club/house/ui_ceo_change_house.h"
#include "ui/club/house/ui_ceo_move_house.h"

namespace {

// Call countLoads() after openClub, so that the count starts at zero with the club already in
// place.
class MoveHouseTest : public HouseScreensTest {
  protected:
    ui::UICEOMoveHouse* open() {
        auto* screen = build<ui::UICEOMoveHouse>(layout::moveHouseLayout());
        screen->FillData();
        return screen;
    }
    // Counts the scene changes begun: every house load is one.
    class CountingLeave : public core::LeavingScenePort {
      public:
        void OnLeavingScene() override { ++loads; }
        int loads = 0;
    };
    void countLoads() {
        leaving = standIn<core::LeavingScenePort>(std::make_shared<CountingLeave>());
    }
    // -1 stands for "not counting", so a test that forgot countLoads() cannot pass by comparing
    // with 0 or 1.
    int loads() const { return leaving ? leaving->loads : -1; }
    // Points at the object handed to standIn; null until countLoads() has run.
    CountingLeave* leaving = nullptr;
    // The move is booked once the story has unlocked the salaries.
    static std::string salaries() {
        return tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}});
    }
};

TEST_F(MoveHouseTest, AnAcceptedMoveBooksOneRentRowRaisesTheLevelAndLoadsOnce) {
    // 5,000 covers the 2,000 of house 2 and level 10 is above its 4, so nothing stands in the way.
    openClub(1, 5000, 10, salaries());
    countLoads();
    ui::UICEOMoveHouse* screen = open();
    ASSERT_TRUE(screen->moveHouseButton->interactable());
    screen->acceptNextHouse();
    auto rows = ledger("Alquiler");
    ASSERT_EQ(rows.size(), 1u);
    // The amount is the moving price of house 2 (2 x 1,000), not its weekly rent of 1,000,
    // although the row has the rent's type.
    EXPECT_FLOAT_EQ(rows[0]->amount, -2000);
    EXPECT_EQ(rows[0]->related_id.str(), "2");
    // Counted from 0, so 1 is house 2, the same house as the related id "2" above.
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 1);
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::HOUSE_CEO_2);
    EXPECT_EQ(loads(), 1);
}

TEST_F(MoveHouseTest, ARefusedMoveReloadsTheSameHouseOnceAndBooksNothing) {
    openClub(1, 5000, 10);
    countLoads();
    ui::UICEOMoveHouse* screen = open();
    // The screen was filled with 5,000, so its button still allows the move. The balance must be
    // checked again when the answer comes.
    sheet("money")->Value = 100;  // spent before the answer
    screen->acceptNextHouse();
    EXPECT_TRUE(ledger("Alquiler").empty());
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 0);
    // A refusal also loads a scene, the one of the house the club is already in.
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::HOUSE_CEO_1);
    EXPECT_EQ(loads(), 1);
}

TEST_F(MoveHouseTest, TheMoveNeedsTheMoneyAndTheLevelAndTellsWhatIsMissing) {
    struct Case {
        float money, level;
        bool move, noMoney, lowLevel;
    };
    // House 2 costs 2,000 and asks for level 4.
    for (const Case& c : {Case{2000, 4, true, false, false}, Case{1999, 4, false, true, false},
                          Case{2000, 3.9f, false, false, true}, Case{10, 1, false, true, true}}) {
        SCOPED_TRACE(std::to_string(c.money) + " " + std::to_string(c.level));
        freshCase();
        openClub(1, c.money, c.level);
        ui::UICEOMoveHouse* screen = open();
        EXPECT_EQ(screen->moveHouseButton->interactable(), c.move);
        EXPECT_EQ(screen->noMoneyText->gameObject().activeSelf(), c.noMoney);
        EXPECT_EQ(screen->requiredLevel->gameObject().activeSelf(), c.lowLevel);
        EXPECT_EQ(screen->currentLevel->gameObject().activeSelf(), c.lowLevel);
        EXPECT_EQ(text(screen->price), "$2,000");
        // The price and the required level are filled in every case, also when the level label is
        // hidden.
        EXPECT_EQ(text(screen->requiredLevel), "4");
    }
}

TEST_F(MoveHouseTest, TheLastHouseIsBothCurrentAndNextAndBoxesShowLimitsAndPresentValues) {
    // There is no house 6, so house 5 fills both boxes. Level and money are far above its needs.
    openClub(5, 1e7f, 20);
    hire("Coach", 45);
    ui::UICEOMoveHouse* screen = open();
    EXPECT_EQ(text(screen->currentHouse->houseName), "Esports headquarters");
    EXPECT_EQ(text(screen->nextHouse->houseName), "Esports headquarters");
    // The last fame level ends at 999999 and the label shows one more.
    EXPECT_EQ(text(screen->nextHouse->maxfollowers), "1,000,000");
    EXPECT_FLOAT_EQ(screen->nextHouse->coachSlider->value(), 5);
    EXPECT_FLOAT_EQ(screen->nextHouse->sponsorsSlider->value(), 5);
    // The limits of house 5 are compared with what the club has: a coach of quality 45 shows as 2,
    // and the structures are still the base ones of level 1.
    EXPECT_FLOAT_EQ(screen->nextHouse->currentCoachSlider->value(), 2);
    EXPECT_FLOAT_EQ(screen->nextHouse->currentStructuresSlider->value(), 1);
}

TEST_F(MoveHouseTest, ContinueHandsTheStepBackToTheFlow) {
    // With no money and level 1 the move is out of reach, yet Continue must still work.
    openClub(1, 0);
    auto* player = engine::GameObject::create("Player")->addComponent<RecordingPlayer>();
    // Set before the click, so that the event reaches the recorder.
    clubMode->setPlayer(player);
    open()->continueButton->onClick.invoke();
    ASSERT_EQ(player->events.size(), 1u);
    // A plain pointer into the recorder's list, valid as long as the player keeps the event.
    auto* next = dynamic_cast<club::CEOGUIClickNextEvent*>(player->events[0].get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gui, ui::GUIType::CEO_MOVEHOUSE);
}

TEST_F(MoveHouseTest, TheBreakAlertNamesTheStructureAndItsPenaltyAndLeadsToTheUpgrades) {
    struct Case {
        bool repairMissionDone;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.repairMissionDone);
        freshCase();
        openClub(1, 0);
        auto mission = std::make_shared<DB::CCeo_Missions>();
        mission->id_mission = "STRUCTURES_REPAIR";
        mission->completed = c.repairMissionDone;
        DB::DAO::Ceo_Missions->save(mission, true);
        auto* alert = build<ui::UICEOStructureBreak>(layout::structureBreakLayout());
        // Takes the catalog row, not the saved state, so no structure has to be broken here. The
        // 20% comes from gb_structure_break_penalty in the catalog.
        alert->Init(DB::DAO::Ceo_List_Structures->getByid(12));
        EXPECT_EQ(text(alert->eventDescriptionText),
                  "It works worse until it is repaired. Penalty: 20%");
        EXPECT_EQ(alert->openStructureButton->interactable(), c.repairMissionDone);
        // Set to another tab first, so that UPGRADES afterwards can only come from the call below.
        ui::ClubScreenTabs::infoHouse = ui::InfoHouseTabType::INFO;
        // Called directly instead of through the button, which is not interactable in the second
        // case; the tab is chosen in both.
        alert->onOpenStructures();
        EXPECT_EQ(ui::ClubScreenTabs::infoHouse, ui::InfoHouseTabType::UPGRADES);
    }
}

// --- Change-house boxes ---

class ChangeHouseTest : public HouseScreensTest {};

TEST_F(ChangeHouseTest, EachBoxShowsItsStatusOrTheMoveButton) {
    struct Case {
        const char* name;
        bool windowOpen;
        float money;
        // Houses 1 to 5 from level 1 (house 2): a status text, "button", or "as built".
        std::vector<std::string> shown;
    };
    const std::string previous = "Previous house", here = "You live here",
                      poor = "Not enough money",
                      preseason = "Moving is only possible in the preseason";
    // House 2 moves for 2,000 and house 3 for 3,000.
    const std::vector<Case> cases{
        {"window open, money for house 3",
         true,
         3000,
         {previous, here, "button", "as built", "as built"}},
        // Below the next house's price but not the current one's: left as built.
        {"window open, below house 3's price",
         true,
         2500,
         {previous, here, "as built", "as built", "as built"}},
        {"window open, below house 2's price", true, 1000, {previous, here, poor, poor, poor}},
        {"window closed", false, 5000, {previous, here, preseason, preseason, preseason}},
        {"window closed, poor", false, 1000, {previous, here, poor, poor, poor}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        openClub(2, c.money);
        // 1 opens the moving window and 0 closes it. It has to be set before FillData reads it.
        sheet("pre_season_change_house_state")->Value = c.windowOpen ? 1 : 0;
        auto* screen = build<ui::UICEOChangeHouse>(layout::changeHouseLayout());
        screen->FillData();
        ASSERT_EQ(screen->housesBox.size(), 5u);
        std::vector<std::string> shown;
        for (const auto& box : screen->housesBox) {
            // A visible button settles the box, whatever its status text says. A hidden button
            // with an empty text means the box was left as the layout made it.
            if (box->upgradeButton->gameObject().activeSelf())
                shown.push_back("button");
            else if (box->statusText->text().empty())
                shown.push_back("as built");
            else
                shown.push_back(box->statusText->text());
        }
        EXPECT_EQ(shown, c.shown);
        // A house below the current one is faded to half, while one above it stays opaque.
        EXPECT_FLOAT_EQ(screen->housesBox[0]->casaAntiguaAlpha->alpha, 0.5f);
        EXPECT_FLOAT_EQ(screen->housesBox[2]->casaAntiguaAlpha->alpha, 1);
        EXPECT_TRUE(screen->housesBox[1]->casaActualGo->activeSelf());
        EXPECT_FALSE(screen->housesBox[2]->casaActualGo->activeSelf());
        // The moving cost shows the rent.
        EXPECT_EQ(text(screen->housesBox[2]->costeMudanzaText), "$1,500");
        EXPECT_EQ(text(screen->housesBox[2]->houseName), "Gaming villa");
        // The "world" level ends at 19999, shown as one more.
        EXPECT_EQ(text(screen->housesBox[2]->maxfollowersText), "20,000");
    }
}

TEST_F(ChangeHouseTest, TheMoveButtonMovesTheClubToTheNextHouse) {
    // 3,000 is exactly the price of house 3. The level is only 1 although that house asks for 6:
    // on this screen the window and the money decide.
    openClub(2, 3000, 1,
             tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}}));
    sheet("pre_season_change_house_state")->Value = 1;
    auto* screen = build<ui::UICEOChangeHouse>(layout::changeHouseLayout());
    screen->FillData();
    ASSERT_TRUE(screen->housesBox[2]->upgradeButton->interactable());
    screen->housesBox[2]->upgradeButton->onClick.invoke();
    // House 3 counted from 0. The SALARIES block loaded above is what lets the move be booked as a
    // row.
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 2);
    EXPECT_EQ(ledger("Alquiler").size(), 1u);
}

}  // namespace
