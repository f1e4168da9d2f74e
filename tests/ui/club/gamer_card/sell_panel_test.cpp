// The gamer card's sell panel: its rows of buying teams, the selection that enables the offer,
// the alerts of each answer and the keyboard path through it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../framework/widgets/card_controls.h"
#include "../../framework/widgets/club_cards_fixture.h"
#include "club/game_mode_ceo_market.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/gamer_card/gamer_card_layouts.h"
#include "ui/club/gamer_card/ui_ceo_player_info_panel_sell.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/ui_ceo_alert_text.h"
#include "ui/toolkit/bind_check.h"

namespace {

using ui::UICEOCalendarTeamRelation;
using ui::UICEOPlayerInfo_PanelSell;

// Gamer 5 of the club (clause 5,000, typed name with a tag); teams 20 (relation 76, same
// division), 21 (50) and 22 (60, same division).
class SellPanelTest : public ClubCardsTest {
  protected:
    void SetUp() override {
        ClubCardsTest::SetUp();
        // Loading the rows and building the panel need the base fixture complete; a fatal failure
        // there does not end this function by itself.
        if (HasFatalFailure()) return;
        // Ties gamer 5 to team 1 with a clause of 5,000. His nick contains a tag on purpose, so
        // that the confirmation can be checked for showing it as plain text.
        load(tableSection("Gamer_Data_Ceo", {"id", "current_position"}, {{"5", "1"}}) +
             tableSection("Character_Bio", {"id", "Nick"}, {{"5", "<b>Rex</b>"}}) +
             tableSection("kyn_team_member", {"id", "id_gamer", "id_team", "clausule"},
                          {{"1", "5", "1", "5000"}}));
        // The three teams get the same division, so the relation is what separates them: 76 and 60
        // are listed as buyers, 50 is not.
        for (auto [id, relation] : {std::pair{20, 76}, {21, 50}, {22, 60}}) {
            auto team = std::make_shared<DB::Ckyn_team_data>();
            team->id = id;
            team->name = DB::DbString("Team " + std::to_string(id));
            team->current_division = DB::DbString("LeagueGold");
            DB::DAO::kyn_team_data->save(team, false);
            auto row = std::make_shared<DB::CCeo_Team_Relation>();
            row->idTeam = id;
            row->amount = relation;
            DB::DAO::Ceo_Team_Relation->save(row);
        }
        panel = cards::build<UICEOPlayerInfo_PanelSell>(layout::sellPanelLayout());
        ASSERT_NE(panel, nullptr);
        // The panel is built without the card around it, so the callback takes the place of the
        // card's own closing and merely counts.
        panel->Init(DB::DAO::Gamer_Data_Ceo->getByid(5), [this] { ++closes; });
    }
    std::vector<UICEOCalendarTeamRelation*> shownRows() const {
        std::vector<UICEOCalendarTeamRelation*> rows;
        // boxList can hold rows that are not in use, so only the active ones count as shown.
        for (const auto& row : panel->boxList)
            if (row && row->gameObject().activeSelf()) rows.push_back(row.get());
        return rows;
    }
    ui::UICEOAlertText* alert() {
        // Asked first, so a closed alert gives null and a test can assert on that before using it.
        if (!gui->IsScreenOpen(ui::GUIType::CEO_ALERT)) return nullptr;
        ui::CanvasLoader* loader = gui->GetGUI(ui::GUIType::CEO_ALERT);
        return loader ? dynamic_cast<ui::UICEOAlertText*>(loader->screen.get()) : nullptr;
    }
    void sendTo(size_t rowIndex, int roll) {
        // at() throws on a missing row, which fails the test instead of reading past the end.
        shownRows().at(rowIndex)->selectButton->onClick.invoke();
        // The roll is queued before the offer is sent, because the press is what uses it. In these
        // tests 0 makes the offer to team 20 succeed and 100 makes the one to team 22 fail.
        random->pushInt(roll);
        panel->sendProposalButton->onClick.invoke();
    }

    // The binds of the parts the set-up builds.
    toolkit::BindCheck binds;
    UICEOPlayerInfo_PanelSell* panel = nullptr;
    // Shared by the callbacks of repeated Init calls, so the count adds up over a test and does
    // not start again at zero.
    int closes = 0;
};

TEST_F(SellPanelTest, ListsTheBuyersAndSelectingOneEnablesTheOffer) {
    std::vector<UICEOCalendarTeamRelation*> rows = shownRows();
    // Two rows for three teams: team 21, with a relation of 50, is left out.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(binds.size(), 0u);
    EXPECT_EQ(binds.unlanded(), std::vector<std::string>{});
    EXPECT_EQ(rows[0]->teamName->text(), "Team 20");
    EXPECT_TRUE(rows[0]->highInterestImage->activeSelf());
    EXPECT_FALSE(rows[0]->midInterestImage->activeSelf());
    EXPECT_EQ(rows[1]->teamName->text(), "Team 22");
    // A relation of 60 already shows high interest, just as 76 does.
    EXPECT_TRUE(rows[1]->highInterestImage->activeSelf());
    // Nothing is selected yet, so there is no team to send an offer to.
    EXPECT_FALSE(panel->sendProposalButton->interactable());

    rows[1]->selectButton->onClick.invoke();
    EXPECT_TRUE(panel->sendProposalButton->interactable());
    EXPECT_TRUE(rows[1]->selectedGO->activeSelf());
    EXPECT_FALSE(rows[0]->selectedGO->activeSelf());
    // Only one row can be selected: picking the first must take the mark off the second.
    rows[0]->selectButton->onClick.invoke();
    EXPECT_FALSE(rows[1]->selectedGO->activeSelf());
    EXPECT_TRUE(rows[0]->selectedGO->activeSelf());

    // A refill reuses the rows it made.
    panel->fillRows();
    EXPECT_EQ(panel->boxList.size(), 2u);
}

TEST_F(SellPanelTest, AConfirmedPriceSellsTheGamerAndClosesThePanel) {
    sendTo(0, 0);
    ui::UICEOAlertText* confirm = alert();
    ASSERT_NE(confirm, nullptr);
    // The typed name is shown as it was typed, never read as markup.
    EXPECT_NE(confirm->messageText->text().find(engine::ui::escapeRichText("<b>Rex</b>")),
              std::string::npos);
    // The price offered is 2,500 against a clause of 5,000.
    EXPECT_NE(confirm->messageText->text().find(core::LocaleManager::formatMoney(2500, 0)),
              std::string::npos);
    // Accepting does the whole sale at once: the close callback runs, the panel hides, the gamer's
    // row moves to team 20 and that team's count of sales goes from 0 to 1.
    confirm->OnButtonAccept();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(5)->id_team, 20);
    EXPECT_EQ(DB::DAO::Ceo_Team_Relation->getByidTeam(20)->players_sold_this_season, 1);
}

TEST_F(SellPanelTest, ADeclinedPriceOrAFailedRollKeepsTheGamerAndClosesOnTheAnswer) {
    sendTo(0, 0);
    ASSERT_NE(alert(), nullptr);
    // Turning the price down closes the panel too, but the gamer stays and the team's sales count
    // remains 0.
    alert()->OnbuttonCancel();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(5)->id_team, kClub);
    EXPECT_EQ(DB::DAO::Ceo_Team_Relation->getByidTeam(20)->players_sold_this_season, 0);

    // The first answer closed the panel, so Init sets it up again for the second attempt.
    panel->Init(DB::DAO::Gamer_Data_Ceo->getByid(5), [this] { ++closes; });
    sendTo(1, 100);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleText->text(),
              core::LocaleManager::getLiteral("_ceo_player_info_sell_alert_ko_title"));
    // A failed offer leaves nothing to decide: accepting the alert only closes the panel, which
    // brings the count to 2.
    alert()->OnButtonAccept();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(DB::DAO::kyn_team_member->getByid_gamer(5)->id_team, kClub);
}

TEST_F(SellPanelTest, TabReachesTheRowsTheOfferAndClose) {
    cards::useKeyboard();
    std::vector<UICEOCalendarTeamRelation*> rows = shownRows();
    ASSERT_EQ(rows.size(), 2u);
    for (UICEOCalendarTeamRelation* row : rows)
        EXPECT_TRUE(ui_input::tabTo(row->selectButton->gameObject()));
    // The loop left the focus on the last row, so Tab has to come round to the first one again.
    ASSERT_TRUE(ui_input::tabTo(rows[0]->selectButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_TRUE(panel->sendProposalButton->interactable());
    // Looked for only after a row is picked, since the offer button starts out disabled.
    EXPECT_TRUE(ui_input::tabTo(panel->sendProposalButton->gameObject()));
    ASSERT_TRUE(ui_input::tabTo(panel->closeButton->gameObject()));
    ui_input::press(engine::KeyCode::Return);
    EXPECT_EQ(closes, 1);
}

TEST_F(SellPanelTest, WithThePadTheFirstRowTakesTheFocusAndAPicksIt) {
    cards::useKeyboard();
    cards::useGamepad(true);
    // Set-up ran Init while the pad was still off; it is repeated with the pad on so that the
    // first row can take the focus.
    panel->Init(DB::DAO::Gamer_Data_Ceo->getByid(5), [this] { ++closes; });
    engine::Runtime::get().runFrames(2);
    std::vector<UICEOCalendarTeamRelation*> rows = shownRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(ui_input::selectedObject(), &rows[0]->selectButton->gameObject());
    ui_input::pressPad(engine::PadButton::A);
    EXPECT_TRUE(panel->sendProposalButton->interactable());
    // Closing must also give up the pad, or the hidden panel would remain the current console UI.
    panel->Close();
    EXPECT_FALSE(ui::ConsoleUIManager::Instance()->IsCurrentConsoleUI(&panel->gameObject()));
    cards::useGamepad(false);
}

}  // namespace
