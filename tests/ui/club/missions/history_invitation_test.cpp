/*
 * Presses the Go button of the history invitation and checks what it leaves behind: the House
 * index in the save, the finance rows, the unlocked story blocks, the league match table and the
 * scene being loaded. The fixture seeds the tables and builds the screen under a canvas; each test
 * then picks the starting house and presses the button from a different input device. The intro
 * flag is static, so the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "../../../support/ui_input.h"

#include "club/club_ledger_fixture.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/missions.h"
#include "data/club/finances.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/store/save_game_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "ui/club/missions/missions_layouts.h"
#include "ui/club/missions/ui_ceo_history_invitation.h"
#include "ui/framework/widgets/card_controls.h"
#include "ui/toolkit/layout_interpreter.h"

namespace {

// The invitation accepted with two houses in the catalog; the salaries block is open so that
// the removal is booked.
class HistoryInvitationTest : public ClubLedgerTest {
  protected:
    void SetUp() override {
        ClubLedgerTest::SetUp();
        // The save's House counts from 0 while these ids count from 1, so index 0 is row "1" and
        // index 1 is row "2", whose move costs 3000.
        load(tableSection("Ceo_List_HousesTeams", {"id", "Relocation_money"},
                          {{"1", "0"}, {"2", "3000"}}));
        // Two matches go in so that an empty table after the press means they were removed, not
        // that there were none.
        load(tableSection("kyn_league_match_data", {"id"}, {{"1"}, {"2"}}));
        club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::SALARIES);
        // Enough to pay the 3000 of the second house.
        setMoney(10000);
        club::PlayerControllerCEO::m_showIntroHouse = false;
        core::SceneLoader::resetForTesting();
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::ui::rectTransformOf(*canvas).stretch();
        auto* root = engine::GameObject::create("Invitation");
        root->transform().setParent(&canvas->transform(), false);
        invitation = root->addComponent<ui::UICEOHistoryInvitation>();
        // The layout goes onto a root that already has its component, and ShowData comes last,
        // once the widgets exist.
        toolkit::expandOnto(layout::historyInvitationLayout(), *root);
        invitation->ShowData();
    }
    void TearDown() override {
        club::PlayerControllerCEO::m_showIntroHouse = false;
        ClubLedgerTest::TearDown();
    }
    // Counts the rows booked as "Alquiler" and checks each one on the way: the cost is negative
    // and related_id is the id of the new house, not its index.
    static int rentRows() {
        int count = 0;
        for (const auto& row : *DB::DAO::Ceo_Finances->fill())
            if (row->type.str() == "Alquiler") {
                EXPECT_EQ(row->amount, -3000);
                EXPECT_EQ(row->related_id.str(), "2");
                ++count;
            }
        return count;
    }

    ui::UICEOHistoryInvitation* invitation = nullptr;
};

TEST_F(HistoryInvitationTest, FromTheFirstHouseTheClubMovesAndCreatesItsTeam) {
    DB::SaveGame::GetSaveGameData()->House = 0;
    // By keyboard: Return on the focused button.
    engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    ASSERT_TRUE(cards::tabTo("Go"));
    cards::press(engine::KeyCode::Return);
    EXPECT_EQ(rentRows(), 1);
    // Index 0 became index 1, the row with id "2" that rentRows looks for.
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 1);
    EXPECT_TRUE(club::PlayerControllerCEO::m_showIntroHouse);
    EXPECT_TRUE(
        club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::TEAM_CREATION));
    EXPECT_TRUE(club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES));
    EXPECT_TRUE(DB::DAO::kyn_league_match_data->fill()->empty());
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CREATE_TEAM);
}

TEST_F(HistoryInvitationTest, FromTheLastHouseNothingMovesButTheStoryGoesOn) {
    // With two houses in the catalog, index 1 is the last one, so there is no next house to pay
    // for.
    DB::SaveGame::GetSaveGameData()->House = 1;
    // By pad: A on the focused button.
    auto* events = engine::GameObject::create("Events")->addComponent<engine::ui::EventSystem>();
    cards::useKeyboard();
    // The pad acts on the selected object, so the button is selected by hand here instead of being
    // reached with Tab.
    events->setSelectedGameObject(&invitation->goButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_EQ(rentRows(), 0);
    EXPECT_EQ(DB::SaveGame::GetSaveGameData()->House, 1);
    EXPECT_FALSE(club::PlayerControllerCEO::m_showIntroHouse);
    EXPECT_TRUE(club::GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES));
    EXPECT_TRUE(DB::DAO::kyn_league_match_data->fill()->empty());
    EXPECT_EQ(core::SceneLoader::LoadingScene(), core::SceneType::CEO_CREATE_TEAM);
}

}  // namespace
