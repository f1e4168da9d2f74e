// The wizard's roster and main sponsor steps: budgets and their texts, the random affordable
// team, the selection panel with its level filter, and the sponsor offers.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/locale_manager.h"
#include "creator_team_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "ui/club/new_club/ui_ceo_creator_team.h"
#include "ui/club/new_club/ui_ceo_creator_team_editor.h"
#include "ui/club/new_club/ui_ceo_creator_team_gamers.h"
#include "ui/club/new_club/ui_ceo_creator_team_sponsor.h"
#include "ui/framework/ui_ceo_dropdown.h"
#include "ui/framework/widgets/sponsor_card.h"

namespace {

using core::LocaleManager;
using ui::UICEOCreatorTeamGamers;

// Works on the roster panel of an opened wizard. Budgets are fed straight to the panel, without
// the sponsor step, and the random draws are queued in advance, so the outcome of a draw is fixed.
class RosterStepTest : public CreatorTeamTest {
  protected:
    // Keeps the wizard in the member for tests that also check what reaches it. Returns null if
    // the wizard did not open.
    UICEOCreatorTeamGamers* roster() {
        wizard = openWizard(false);
        return wizard ? wizard->teamGamersPanel.get() : nullptr;
    }
    // A sponsor of that season money confirmed for the roster's budget.
    static void budgetFrom(UICEOCreatorTeamGamers& step, int id, int money) {
        // The sponsor row is saved first because the step is given the stored row. Objective 3 is
        // used with each budget, so the money is what varies between tests.
        addSponsor(id, 3, money);
        step.RefreshTotalBudget(DB::DAO::Ceo_List_Sponsors->getByid(id),
                                DB::DAO::Ceo_List_Sponsors_Objectives->getByid(3));
    }
    // Builds the expected label: the amount, then a quarter of it as the weekly figure. For 60000
    // the weekly part is 15,000.
    static std::string budgetText(float amount) {
        return LocaleManager::formatMoney(amount, 0) + " (" +
               LocaleManager::formatMoney(amount * 0.25f, 0) + "/" +
               LocaleManager::getLiteral("_ui_common_week") + ")";
    }
    // The filter hides boxes and leaves them in the list, so the active ones are what the player
    // sees, in panel order.
    static std::vector<int> listed(const ui::UICEOCreatorTeamGamerSelectionPanel& panel) {
        std::vector<int> ids;
        for (const auto& box : panel.gamerBoxInstanceList)
            if (box && box->gameObject().activeSelf()) ids.push_back(box->gamer->id.get());
        return ids;
    }
    // Free agents of one salary per position, ids 5000 + 10 x position + k.
    static void freeAgents(const std::vector<float>& salaries) {
        // The second salary for position 2 belongs to gamer 5021. More than ten salaries would run
        // into the ids of the next position.
        for (int position = 1; position <= 5; ++position)
            for (size_t k = 0; k < salaries.size(); ++k)
                addGamer(5000 + 10 * position + static_cast<int>(k), position, 0, salaries[k], 50);
    }

    ui::UICEOCreatorTeam* wizard = nullptr;
};

TEST_F(RosterStepTest, TheSalaryBudgetIsTheRecruitShareOfTheSeasonMoney) {
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    budgetFrom(*step, 20, 200000);
    EXPECT_FLOAT_EQ(step->TotalSalaryBudjet, 60000);
    EXPECT_EQ(step->totalSalaryText->text(), budgetText(60000));
    EXPECT_EQ(step->totalbudgetText->text(), budgetText(200000));
    // budgetText uses the same formatter as the screen, so this literal checks the weekly figure
    // independently: 60000 x 0.25 = 15000.
    EXPECT_NE(step->totalSalaryText->text().find("15,000"), std::string::npos);
}

TEST_F(RosterStepTest, TheRemainingBudgetIsNegativeAtZero) {
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    float spent = 0;
    for (auto& box : step->gamersBox)
        spent += static_cast<float>(static_cast<int>(ui::creatorGamerSalary(*box->gamerData)));
    struct Case {
        float budget;
        const char* colour;
    };
    // The colour turns at zero, and zero itself counts as negative: a remainder of 0 or -1 takes
    // the negative colour and 1 the positive one.
    for (const Case& c : {Case{spent, "negative_bar"}, Case{spent + 1, "positive_bar"},
                          Case{spent - 1, "negative_bar"}}) {
        SCOPED_TRACE(c.budget);
        // Written directly, past the sponsor calculation, to place the budget exactly on the edge.
        step->TotalSalaryBudjet = c.budget;
        step->RefreshRemainingBudjet();
        EXPECT_FLOAT_EQ(step->RemainingBudget, c.budget - spent);
        EXPECT_EQ(step->remainingbudgetText->color, manager->GetGUIColor(c.colour));
    }
}

TEST_F(RosterStepTest, TheRandomTeamDrawsNothingWithoutASponsorOrABudget) {
    freeAgents({1000});
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    // Free agents exist at this point, so the empty result comes from the missing sponsor, and
    // further down from a budget of zero.
    EXPECT_TRUE(step->FetchSuitableRandomTeam().empty());
    budgetFrom(*step, 20, 0);
    EXPECT_TRUE(step->FetchSuitableRandomTeam().empty());
}

TEST_F(RosterStepTest, TheSlotLimitsShareWhatIsLeftAndTheBandReachesThreeThousandDown) {
    struct Case {
        float limit;
        float salary;
        bool desirable;
    };
    addGamer(9000, 1, 0, 0, 50);
    addGamer(9001, 1, 7, 1000, 50);
    auto freeAgent = DB::DAO::Gamer_Data_Ceo->getByid(9000);
    auto contract = contractOf(9000);
    // Both ends of the band count: with a limit of 10000, salaries of 7000 and 10000 pass and 6999
    // does not. With 2000 the band reaches below zero, so a salary of 0 passes. The half in 2000.5
    // shows that the salary is not rounded down before the comparison.
    for (const Case& c :
         {Case{2000, 0, true}, Case{2000, 2000, true}, Case{2000, 2000.5f, false},
          Case{10000, 6999, false}, Case{10000, 7000, true}, Case{10000, 10000, true}}) {
        SCOPED_TRACE(std::to_string(c.limit) + " / " + std::to_string(c.salary));
        // One gamer is reused by changing the contract, so salary is the only thing that differs
        // between cases.
        contract->salary = c.salary;
        EXPECT_EQ(UICEOCreatorTeamGamers::GamerIsDesirable(*freeAgent, c.limit), c.desirable);
    }
    // A contracted gamer never is.
    EXPECT_FALSE(
        UICEOCreatorTeamGamers::GamerIsDesirable(*DB::DAO::Gamer_Data_Ceo->getByid(9001), 2000));

    // Budget 10000: the first slot takes 2000 at most; one of 1800 leaves 2050 for the next.
    freeAgents({1800, 2050, 2051});
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    // 30 percent of 33334 is 10000.2, and the assertion below holds because the budget is a whole
    // amount.
    budgetFrom(*step, 20, 33334);  // 10000
    ASSERT_FLOAT_EQ(step->TotalSalaryBudjet, 10000);
    engine::LogCapture log;
    // Queued numbers are used in order: the start first, then one index for each slot. Gamer 9000
    // is also a free Top, but the last case above left the salary at 10000, over the slot limit,
    // so the indices are not shifted.
    random->pushInt(4);  // start at Top
    random->pushInt(1);  // after the default gamer: the one of 1800
    // A slot's limit is the money left divided by the slots left. 10000 / 5 = 2000 for the first;
    // after 1800, 8200 / 4 = 2050. Spending exactly 2050 keeps it there: 6150 / 3 = 2050. The
    // candidates are the default gamer, the one of 1800 and the one of 2050, so index 2 is the
    // last.
    for (int i = 0; i < 4; ++i)
        random->pushInt(2);  // the one of 2050, which keeps the limit at 2050
    ui::GamerList team = step->FetchSuitableRandomTeam();
    ASSERT_EQ(team.size(), 5u);
    EXPECT_TRUE(log.containsPart("slot limit 2000"));
    EXPECT_TRUE(log.containsPart("slot limit 2050"));
    EXPECT_FALSE(log.containsPart("slot limit 2051"));
    EXPECT_EQ(ui::creatorGamerSalary(*team[0]), 1800);
    // The draw lines the five up in the boxes.
    step->DoAutoLineup(team);
    EXPECT_EQ(step->gamersBox[0]->gamerData, team[0]);
}

TEST_F(RosterStepTest, ThePositionsAreVisitedCyclicallyFromTheDrawnStart) {
    // After each position's default gamer, one that spends the slot's 2000 exactly.
    freeAgents({2000});
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    // This gives a budget of 10000 again. Spending 2000 in a slot leaves 8000 for four, so the
    // limit stays at 2000 and index 1 means the same gamer type in each slot.
    budgetFrom(*step, 20, 33334);
    // The walk begins one place after the drawn index. Index 4 stands for position 5, so the first
    // is 1; index 1 stands for position 2, so the first is 3. After 5 it wraps round to 1.
    for (const auto& [start, order] : std::vector<std::pair<int, std::vector<int>>>{
             {4, {1, 2, 3, 4, 5}}, {1, {3, 4, 5, 1, 2}}}) {
        SCOPED_TRACE(start);
        random->pushInt(start);
        for (int i = 0; i < 5; ++i)
            random->pushInt(1);
        std::vector<int> positions;
        for (const auto& gamer : step->FetchSuitableRandomTeam())
            positions.push_back(gamer->natural_position);
        EXPECT_EQ(positions, order);
    }
}

TEST_F(RosterStepTest, AnEmptyBandFallsBackToTheDearestAffordableAndNoneKeepsTheBoxes) {
    // Draws index the candidates of a slot. In the second case these are 5000, 4000 and 3000, so
    // indices 0, 2, 0, 1, 0 give 5000, 3000, 5000, 4000, 5000, and the gamers of 1000 and 2000 are
    // out of reach. In the third the limit grows as slots fill, but the last one still has 50000 -
    // 4 x 6000 = 26000, short of 30000.
    struct Case {
        const char* name;
        std::vector<float> salaries;  // every position's free agents
        std::vector<int> draws;       // index drawn in each slot
        std::vector<float> team;      // the salaries drawn, empty: no team
    };
    // A salary budget of 50000: the first slot may take 10000, its band from 7000.
    const std::vector<Case> cases{
        {"band hit", {2000, 8000}, {0, 0, 0, 0, 0}, {8000, 8000, 8000, 8000, 8000}},
        // The band is empty: the three dearest below the limit, dearest first.
        {"band empty, cheaper ones",
         {1000, 2000, 3000, 4000, 5000},
         {0, 2, 0, 1, 0},
         {5000, 3000, 5000, 4000, 5000}},
        {"band empty, one affordable",
         {6000, 30000},
         {0, 0, 0, 0, 0},
         {6000, 6000, 6000, 6000, 6000}},
        {"none affordable", {20000}, {}, {}},
    };
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step);
    // 30 percent of 166667 is 50000.1, which the budget holds as 50000. In the first case the
    // slots do not stay in the band: after two gamers of 8000, 34000 / 3 is about 11333, so the
    // band starts near 8333 and the third slot falls back to the dearest, again 8000.
    budgetFrom(*step, 20, 166667);
    ASSERT_FLOAT_EQ(step->TotalSalaryBudjet, 50000);
    // The default gamers are signed elsewhere: only each case's gamers are free.
    for (int i = 0; i < 5; ++i)
        contractOf(kDefaultGamer + i)->id_team = 7;
    std::vector<int> before;
    for (auto& box : step->gamersBox)
        before.push_back(box->gamerData->id.get());
    for (size_t c = 0; c < cases.size(); ++c) {
        const Case& test = cases[c];
        SCOPED_TRACE(test.name);
        // A hundred ids for each case keep them apart: case 1, position 2, fourth salary is gamer
        // 6123.
        const int base = 6000 + 100 * static_cast<int>(c);
        for (int position = 1; position <= 5; ++position)
            for (size_t k = 0; k < test.salaries.size(); ++k)
                addGamer(base + 10 * position + static_cast<int>(k), position, 0, test.salaries[k],
                         50);
        engine::LogCapture log;
        random->pushInt(4);  // Top first
        for (int index : test.draws)
            random->pushInt(index);
        ui::GamerList team = step->FetchSuitableRandomTeam();
        std::vector<float> salaries;
        for (const auto& gamer : team)
            salaries.push_back(ui::creatorGamerSalary(*gamer));
        EXPECT_EQ(salaries, test.team);
        if (test.team.empty()) {
            EXPECT_TRUE(log.containsPart("Random team: no free agent"));
            // The button runs a draw of its own. When that finds no team, the gamers already in
            // the boxes must stay.
            step->OnClickAutoGamers();
            for (size_t i = 0; i < before.size(); ++i)
                EXPECT_EQ(step->gamersBox[i]->gamerData->id, before[i]);
        } else {
            float spent = 0;
            for (float salary : salaries)
                spent += salary;
            EXPECT_LE(spent, step->TotalSalaryBudjet);
        }
        // Signs this case's gamers to team 7 so that they are no longer free in the next one. A
        // gamer of 8000 left over would fill a band that the later cases need empty.
        for (int position = 1; position <= 5; ++position)
            for (size_t k = 0; k < test.salaries.size(); ++k)
                contractOf(base + 10 * position + static_cast<int>(k))->id_team = 7;
    }
}

// Skills of 39, 40, 49 and 50 sit on both edges of the band that starts at 40. It takes in 40 to
// 49, so 6002 and 6003 remain.
TEST_F(RosterStepTest, TheSelectionListsFreeAgentsOfThePositionAndFiltersByLevelBand) {
    addGamer(6001, 2, 0, 900, 39);
    addGamer(6002, 2, 0, 900, 40);
    addGamer(6003, 2, 0, 900, 49);
    addGamer(6004, 2, 0, 900, 50);
    addGamer(6005, 2, 60, 900, 45);  // under contract
    UICEOCreatorTeamGamers* step = roster();
    ASSERT_TRUE(step && step->gamerSelectionPanel);
    // The argument is a position counted from 1, while the boxes count from 0, so the choice is
    // checked in gamersBox[1] below.
    step->OnClickGamer(2);
    auto& panel = *step->gamerSelectionPanel;
    ASSERT_TRUE(panel.gameObject().activeSelf());
    const std::vector<int> all{kDefaultGamer + 1, 6001, 6002, 6003, 6004};
    EXPECT_EQ(listed(panel), all);
    struct Case {
        const char* value;
        std::vector<int> shown;
    };
    // The narrow filter comes first, so the later cases also prove that hidden boxes come back.
    // Zero, a level beyond the range and text that is no number each show the full list.
    for (const Case& c :
         {Case{"40", {6002, 6003}}, Case{"0", all}, Case{"120", all}, Case{"band", all}}) {
        SCOPED_TRACE(c.value);
        panel.OnAveragesChanged(c.value);
        EXPECT_EQ(listed(panel), c.shown);
    }
    // The filter's own items reach the same rule.
    panel.averageFilter->setSelectedValue("40");
    panel.averageFilter->SetItemActive(panel.averageFilter->itemActive.get());
    // Index 2 counts hidden boxes too: 3002, 6001, then 6002. Selecting closes the panel, empties
    // its list and passes the gamer to both the roster box and the wizard.
    panel.gamerBoxInstanceList[2]->OnClickSelect();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_TRUE(panel.gamerBoxInstanceList.empty());
    EXPECT_EQ(step->gamersBox[1]->gamerData->id, 6002);
    EXPECT_EQ(wizard->gamerDataByPosition[2]->id, 6002);
}

// Takes over the wizard pointer but opens the wizard itself, since these tests start from the
// sponsor panel and not from a budget.
class SponsorStepTest : public RosterStepTest {};

TEST_F(SponsorStepTest, TheOffersAreObjectivesOneTwoAndFourAndSaveWaitsForAPick) {
    wizard = openWizard(false);
    ASSERT_TRUE(wizard && wizard->teamSponsor && wizard->teamSponsor->sponsorPanel);
    ui::UICEOCreatorTeamSponsors& panel = *wizard->teamSponsor->sponsorPanel;
    std::vector<int> objectives;
    for (const auto& offer : panel.offers)
        objectives.push_back(offer->id_objective);
    // The order of the offers is not part of the rule, so they are sorted before the comparison.
    // Objective 3, that of the default sponsor, is not among them.
    std::sort(objectives.begin(), objectives.end());
    EXPECT_EQ(objectives, (std::vector<int>{1, 2, 4}));
    ASSERT_EQ(panel.sponsorsBox.size(), 3u);
    EXPECT_EQ(panel.sponsorsBox[0]->sponsorDef, panel.offers[0]);
    EXPECT_FALSE(panel.saveButton->interactable());

    // Two toggles are switched on in turn to show that the later pick replaces the earlier one:
    // the chosen objective is that of offer 1.
    panel.sponsorsToggleList[0]->setIsOn(true);
    panel.sponsorsToggleList[1]->setIsOn(true);
    EXPECT_TRUE(panel.saveButton->interactable());
    EXPECT_EQ(panel.chosenObjective->id, panel.offers[1]->id_objective);
    // Nothing reaches the wizard before the save.
    EXPECT_EQ(wizard->chosenSponsor, nullptr);
    panel.saveButton->onClick.invoke();
    EXPECT_EQ(wizard->chosenSponsor, panel.offers[1]);
    // The save reaches the roster panel as well, and with a sponsor set the gamer boxes can be
    // clicked.
    EXPECT_EQ(wizard->teamGamersPanel->chosenSponsor, panel.offers[1]);
    EXPECT_TRUE(wizard->teamSponsor->sponsorBox->IsOk());
    EXPECT_TRUE(wizard->teamGamersPanel->gamersBox[0]->thisButton->interactable());
}

TEST_F(SponsorStepTest, AMissingObjectiveLeavesItsCardEmpty) {
    // Removed before the wizard opens, because the offers are put together from the stored
    // sponsors at that point.
    DB::DAO::Ceo_List_Sponsors->Delete(DB::DAO::Ceo_List_Sponsors->getByid(2));
    wizard = openWizard(false);
    ASSERT_TRUE(wizard);
    ui::UICEOCreatorTeamSponsors& panel = *wizard->teamSponsor->sponsorPanel;
    int empty = 0;
    // The missing offer stays in the list as a null entry, so cards and toggles keep matching
    // offers by index. Its place is not fixed, hence the search.
    for (size_t i = 0; i < panel.offers.size(); ++i)
        if (!panel.offers[i]) {
            ++empty;
            EXPECT_EQ(panel.sponsorsBox[i]->sponsorDef, nullptr);
            EXPECT_FALSE(panel.sponsorsToggleList[i]->interactable());
        }
    // Without this count the test would also pass if the loop found no null entry and checked
    // nothing.
    EXPECT_EQ(empty, 1);
}

}  // namespace
