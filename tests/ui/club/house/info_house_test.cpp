/*
 * Checks the three tabs of the house screen against saved data: what the upgrades charge and
 * change, which tab opens, which houses are offered and how staff quality is shown. Each test
 * opens a club, adjusts rows, then calls open(), which fills the screen, and acts through button
 * clicks or toggles. Results are read both from the widgets and from the saved structures, the
 * ledger and the balance, so a label that disagrees with the booking is noticed. The chosen tab
 * lives in the static ui::ClubScreenTabs::infoHouse, which both the tests and the screen write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/club/team_tasks.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "house_screens_fixture.h"
#include "ui/club/club_screen_tabs.h"
#include "ui/club/house/house_layouts.h"
#include "ui/club/house/ui_ceo_info_house.h"

namespace {

using ui::HouseModes;
using ui::InfoHouseTabType;
using ui::UICEOInfoHouse;
using Item = ui::UICEOInfoHouseUpgradesPanelItem;

// beds(), training() and the other panel accesses go through `screen`, so open() has to run before
// them.
class InfoHouseTest : public HouseScreensTest {
  protected:
    UICEOInfoHouse* open(InfoHouseTabType tab = InfoHouseTabType::UPGRADES) {
        ui::ClubScreenTabs::infoHouse = tab;
        screen = build<UICEOInfoHouse>(layout::infoHouseLayout());
        screen->FillData();
        return screen;
    }
    // Structure 14, or 24 once evolved.
    Item& beds() { return *screen->upgradesPanel->bedsItem; }
    // Structure 11.
    Item& training() { return *screen->upgradesPanel->trainingItem; }
    static bool shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }

    UICEOInfoHouse* screen = nullptr;
};

// The ladder divides 1,500 by 1 + 2 + 3 + 4 + 5 = 15, so a share is 100 and the step taken at
// level s costs (s + 1) x 100. The four steps come to 1,000 and the evolution to 500, together the
// full evolved price.
TEST_F(InfoHouseTest, TheFourStepsAndTheEvolutionCostOneToFiveFifteenthsOfTheEvolvedPrice) {
    openClub(1, 100000);
    open();
    std::vector<std::string> prices;
    for (int step = 0; step < 4; ++step) {
        ASSERT_TRUE(shown(beds().upgradeBoxGO));
        EXPECT_FALSE(shown(beds().evolveGO));
        EXPECT_FLOAT_EQ(beds().upgradeSlider->value(), static_cast<float>(step));
        EXPECT_EQ(text(beds().upgradeButtonText), "Improve +10%");
        // Read before the click, because the click raises the level and the label then shows the
        // next price.
        prices.push_back(text(beds().priceText));
        beds().upgradeButton->onClick.invoke();
    }
    // At L the same rule prices the evolution.
    ASSERT_TRUE(shown(beds().evolveGO));
    EXPECT_FALSE(shown(beds().upgradeBoxGO));
    prices.push_back(text(beds().evolvePriceText));
    EXPECT_EQ(prices, (std::vector<std::string>{"$100", "$200", "$300", "$400", "$500"}));
    EXPECT_EQ(built(14)->upgrade_level, 4);
    // The base effect of 1 counts as 100%, and four steps of 10% are added to it.
    EXPECT_EQ(text(beds().totalBonusText), "140%");

    beds().evolveButton->onClick.invoke();
    // Evolving replaces the row instead of changing it: 14 is gone and 24 starts again at step 0.
    EXPECT_EQ(built(14), nullptr);
    ASSERT_NE(built(24), nullptr);
    EXPECT_EQ(built(24)->upgrade_level, 0);
    std::vector<float> paid;
    for (const auto& row : ledger("Structures"))
        paid.push_back(row->amount);
    // The booked amounts must match the prices shown, in the same order, with one row for each
    // click.
    EXPECT_EQ(paid, (std::vector<float>{-100, -200, -300, -400, -500}));
    EXPECT_FLOAT_EQ(sheet("money")->Value, 100000 - 1500);
}

TEST_F(InfoHouseTest, AnEvolvedStructureAtTheHouseMaximumOrOneThatCannotEvolveShowsNoPrice) {
    openClub(1, 100000);
    // The first house allows structure level 2: the evolved bedrooms have it.
    DB::DAO::Ceo_Structures->Delete(built(14));
    auto evolved = std::make_shared<DB::CCeo_Structures>();
    evolved->id = 24;
    DB::DAO::Ceo_Structures->save(evolved, true);
    open();
    // Two different reasons end in the same display: the bedrooms are at level 2, the most that
    // house 1 allows (1 + 1), while scouting is at level 1 but has 0 as its evolved id.
    for (Item* item : {&beds(), screen->upgradesPanel->scoutingItem.get()}) {
        SCOPED_TRACE(item->teamTaskId);
        EXPECT_TRUE(shown(item->upgradedMaxGO));
        EXPECT_FALSE(shown(item->upgradeBoxGO));
        EXPECT_FALSE(shown(item->evolveGO));
        EXPECT_FALSE(item->upgradeButton->interactable());
        EXPECT_FALSE(item->upgradeSlider->gameObject().activeSelf());
    }
    // The total level runs on across houses: evolved in house 1 is level (1 - 2 + 1) x 5.
    EXPECT_EQ(text(beds().currentLevelText), "0");
    // The limit applies to each structure by itself: training is still at level 1 and can be
    // improved.
    EXPECT_TRUE(shown(training().upgradeBoxGO));
}

TEST_F(InfoHouseTest, ImproveEvolveAndRepairNeedTheMoneyAndASavedStructure) {
    // 150 covers either the first step at 100 or the repair at 50, so both buttons start enabled.
    openClub(1, 150);
    built(12)->is_broken = true;  // hype: repair costs 50
    open();
    Item& hype = *screen->upgradesPanel->hypeItem;
    EXPECT_TRUE(shown(hype.brokenGO));
    EXPECT_EQ(text(hype.repairPriceText), "$50");
    EXPECT_TRUE(hype.repairButton->interactable());
    EXPECT_TRUE(training().upgradeButton->interactable());  // 100 of 150

    // An area whose structure has no saved state changes nothing and is not for sale.
    DB::DAO::Ceo_Structures->Delete(built(11));
    // Init reads the saved state again on the same items, so the `hype` reference taken above
    // stays usable.
    screen->upgradesPanel->Init();
    EXPECT_FALSE(training().upgradeButton->interactable());
    // Calls the handler directly, since the disabled button would not stop it: the handler itself
    // must refuse when there is no saved row, and book nothing.
    training().OnClickUpgrade();
    EXPECT_TRUE(ledger("Structures").empty());

    // 40 is below both the repair at 50 and the first step at 100.
    sheet("money")->Value = 40;
    screen->upgradesPanel->Init();
    EXPECT_FALSE(hype.repairButton->interactable());
    EXPECT_FALSE(screen->upgradesPanel->relaxItem->upgradeButton->interactable());
}

TEST_F(InfoHouseTest, ARepairPaysClearsTheBreakageAndClosesWithoutACameraAnchorLogged) {
    openClub(1, 1000);
    built(12)->is_broken = true;
    open();
    // Starts after the screen is filled, so the captured messages come from the repair alone.
    engine::LogCapture log;
    screen->upgradesPanel->hypeItem->repairButton->onClick.invoke();
    EXPECT_FALSE(built(12)->is_broken);
    ASSERT_EQ(ledger("Structures").size(), 1u);
    EXPECT_FLOAT_EQ(ledger("Structures")[0]->amount, -50);
    // The row is tied to the structure's task, not to its id 12.
    EXPECT_EQ(ledger("Structures")[0]->related_id.str(), "team_marketing");
    // The test scene has no camera anchor for the item. The missing anchor is logged as an error,
    // and the repair is still paid and saved.
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "cameraAnchor NULL on GoToZone() UICEOInfoHouseUpgradesPanelItem"));
}

TEST_F(InfoHouseTest, ABrokenStructureOpensTheUpgradesWhateverTheOpenerChose) {
    for (InfoHouseTabType chosen :
         {InfoHouseTabType::INFO, InfoHouseTabType::UPGRADES, InfoHouseTabType::CHANGE_HOUSE}) {
        SCOPED_TRACE(enumName(chosen));
        freshCase();
        openClub(1, 1000);
        built(15)->is_broken = true;
        open(chosen);
        // The opener's choice is overwritten in the static itself, not just ignored by this
        // screen.
        EXPECT_EQ(ui::ClubScreenTabs::infoHouse, InfoHouseTabType::UPGRADES);
        EXPECT_TRUE(screen->upgradesPanel->gameObject().activeSelf());
        EXPECT_FALSE(screen->infoPanel->gameObject().activeSelf());
        EXPECT_FALSE(screen->nextHousePanel->gameObject().activeSelf());
        EXPECT_TRUE(screen->upgradesToggle->isOn());
        EXPECT_TRUE(screen->upgradesInitialized);
        // Panels are filled when their tab is first shown. With INFO chosen, the breakage must
        // redirect before the information panel is filled.
        EXPECT_FALSE(screen->infoInitialized);
    }
}

TEST_F(InfoHouseTest, TabsOpenOnTheOpenersChoiceAndUpgradesNeedASeasonAndTheStoryBlock) {
    struct Case {
        bool season, block, interactable;
    };
    // Taking away one condition at a time shows that each of them alone is enough to lock the
    // toggle.
    for (const Case& c :
         {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.season) + std::to_string(c.block));
        freshCase();
        openClub(1, 1000, 1,
                 c.block ? tableSection("Ceo_HistoryBlocks", {"id", "id_block"},
                                        {{"1", "HOUSE_IMPROVES"}})
                         : std::string());
        data->setSeasonActive(c.season);
        // Opens on a tab other than the upgrades, so the toggle's state can be checked without
        // depending on it being open.
        open(InfoHouseTabType::CHANGE_HOUSE);
        EXPECT_TRUE(screen->nextHousePanel->gameObject().activeSelf());
        EXPECT_EQ(screen->upgradesToggle->interactable(), c.interactable);
    }
    // A toggle turned on opens its tab and keeps it for the next opening.
    screen->infoHouseToggle->setIsOn(true);
    EXPECT_TRUE(screen->infoPanel->gameObject().activeSelf());
    EXPECT_FALSE(screen->nextHousePanel->gameObject().activeSelf());
    EXPECT_EQ(ui::ClubScreenTabs::infoHouse, InfoHouseTabType::INFO);
}

TEST_F(InfoHouseTest, TheNextHouseIsNextOnlyWithTheCeoLevelElseUnavailableWithItShown) {
    struct Case {
        float ceoLevel;
        HouseModes house2, house3;
    };
    // House 2 asks for level 4, house 3 for 6; the club lives in house 2.
    for (const Case& c : {Case{6, HouseModes::CURRENT, HouseModes::NEXT},
                          Case{5, HouseModes::CURRENT, HouseModes::UNAVAILABLE},
                          Case{3, HouseModes::UNAVAILABLE, HouseModes::UNAVAILABLE}}) {
        SCOPED_TRACE(c.ceoLevel);
        freshCase();
        openClub(2, 1000, c.ceoLevel);
        open(InfoHouseTabType::CHANGE_HOUSE);
        const auto& items = screen->nextHousePanel->houseItems;
        // The list starts at the club's own house, so houses 2 to 5 make four items and items[1]
        // is house 3.
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[0]->houseInfo->id, 2);
        EXPECT_EQ(items[0]->mode, c.house2);
        EXPECT_EQ(items[1]->mode, c.house3);
        // House 4 asks for level 8, above each level tried here.
        EXPECT_EQ(items[2]->mode, HouseModes::UNAVAILABLE);
        EXPECT_EQ(items[1]->ceoLevelRequiredGO->activeSelf(), c.house3 == HouseModes::UNAVAILABLE);
        EXPECT_EQ(text(items[1]->ceoLevelRequiredText), "6");
        EXPECT_TRUE(items[1]->movingCostGO->activeSelf());
        EXPECT_EQ(text(items[1]->movingCostText), "$3,000");
        // House 3 is dimmed in all three cases, also when it is the next one.
        EXPECT_FLOAT_EQ(items[1]->generalCanvasGroup->alpha, 0.4f);
    }
}

TEST_F(InfoHouseTest, AStaffMemberOfQuality19HasNoStarOnTheInformationTabAndOneOnTheNextHouses) {
    openClub(2, 1000, 10);
    // 19 tells the two tabs apart: the same coach shows 0 on the information tab and 1 on the next
    // houses tab.
    hire("Coach", 19);
    open(InfoHouseTabType::INFO);
    EXPECT_FLOAT_EQ(screen->infoPanel->coachLevel->currentValue->value(), 0);
    EXPECT_FLOAT_EQ(screen->infoPanel->coachLevel->maxValue->value(), 2);
    EXPECT_EQ(text(screen->infoPanel->weeklyRent), "$1,000/week");
    // The fame level ends at 4999 and the label shows one more.
    EXPECT_EQ(text(screen->infoPanel->maxFollowers), "5,000");
    // Turning the toggle on opens the tab and fills its house items, which are read right after.
    screen->nextHouseToggle->setIsOn(true);
    const auto& items = screen->nextHousePanel->houseItems;
    EXPECT_FLOAT_EQ(items[0]->coachLevel->currentValue->value(), 1);
    // A house above the current one shows what the club does not have yet.
    EXPECT_FLOAT_EQ(items[1]->coachLevel->currentValue->value(), 0);
    EXPECT_FLOAT_EQ(items[1]->coachLevel->maxValue->value(), 3);
}

}  // namespace
