// The diets screen: default menus on first opening, the selector's food lists, choices stored
// at once with the costs and balance following, and the balance slider's formula.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/club/ceo_events.h"
#include "data/club/club_state_fixture.h"
#include "diets_fixture.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace {

using DB::FoodTime;
using ui::UICEODietsGamer;

TEST(DietsBalance, TheSliderLeansToHealthOrToMoodAgainstTheBestSums) {
    struct Case {
        int health, mood, maxHealth, maxMood;
        float maximum, value;
    };
    const Case cases[] = {
        {30, 10, 60, 40, 100, 75},     // healthier: the right half
        {10, 30, 60, 40, 100, 12.5f},  // happier: the left half
        {20, 20, 60, 40, 100, 25},     // equal sums use the mood side
        {0, 0, 60, 40, 100, 50},       // nothing eaten: the middle
        {5, 0, 0, 0, 0, 0},            // no foods to reach a best sum: no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.health) + "/" + std::to_string(c.mood));
        UICEODietsGamer::Balance balance =
            UICEODietsGamer::balanceOf(c.health, c.mood, c.maxHealth, c.maxMood);
        EXPECT_FLOAT_EQ(balance.maximum, c.maximum);
        EXPECT_FLOAT_EQ(balance.value, c.value);
    }
}

TEST_F(DietsTest, AFirstOpeningGivesEveryGamerTheDefaultMenuAndCountsIt) {
    startWith({1, 2, 3, 4, 5});
    ASSERT_TRUE(DB::DAO::Ceo_Gamer_Food->fill()->empty());
    opened();
    ASSERT_EQ(screen->dietGamers.size(), 5u);
    for (int gamer = 1; gamer <= 5; ++gamer) {
        SCOPED_TRACE(gamer);
        EXPECT_EQ(stored(gamer, FoodTime::Morning), "Food_01");
        EXPECT_EQ(stored(gamer, FoodTime::Midday), "Food_05");
        EXPECT_EQ(stored(gamer, FoodTime::Evening), "Food_09");
        EXPECT_EQ(row(gamer).gamer->id.get(), gamer);
    }
    EXPECT_EQ(DB::DAO::Ceo_Gamer_Food->fill()->size(), 15u);
    EXPECT_EQ(text(row(1).morningSelectedtext), "Toast and coffee");
    EXPECT_EQ(text(row(1).morningSelectedPrice), "$3");
    EXPECT_EQ(text(row(1).middaySelectedtext), "Pasta");
    EXPECT_EQ(text(row(1).eveningSelectedPrice), "$5");
    // Health 30 and mood 10 against best sums of 60 and 40.
    EXPECT_FLOAT_EQ(row(1).balanceSlider->maxValue(), 100);
    EXPECT_FLOAT_EQ(row(1).balanceSlider->value(), 75);
    EXPECT_EQ(text(screen->dayExpensesText), "$70");
    EXPECT_EQ(text(screen->weekExpensesText), "$490");
    // A second opening keeps the rows it made.
    opened();
    EXPECT_EQ(DB::DAO::Ceo_Gamer_Food->fill()->size(), 15u);
}

TEST_F(DietsTest, AnEmptyPositionLeavesItsRowUnfilledAndCostsNothing) {
    startWith({1, 2, 4});
    opened();
    EXPECT_EQ(row(3).gamer, nullptr);
    EXPECT_EQ(row(5).gamer, nullptr);
    EXPECT_EQ(text(row(3).morningSelectedtext), "");
    EXPECT_EQ(row(4).gamer->id.get(), 4);
    EXPECT_EQ(text(screen->dayExpensesText), "$42");
    EXPECT_EQ(text(screen->weekExpensesText), "$294");
}

TEST_F(DietsTest, TheMorningListsBreakfastsAndMiddayAndEveningTheSameMainMeals) {
    startWith({1, 2, 3, 4, 5});
    opened();
    EXPECT_FALSE(screen->selectorObject->activeSelf());
    row(1).morningbutton->onClick.invoke();
    EXPECT_TRUE(screen->selectorObject->activeSelf());
    EXPECT_EQ(shownFoods(), (std::vector<std::string>{"Food_01", "Food_02", "Food_03", "Food_04"}));
    EXPECT_EQ(markedFoods(), std::vector<std::string>{"Food_01"});
    // The selector pops up at the row that opened it.
    EXPECT_EQ(screen->selectorObject->transform().parent(), &row(1).selectoranchor->transform());

    screen->CloseSelector();
    EXPECT_FALSE(screen->selectorObject->activeSelf());
    EXPECT_TRUE(shownFoods().empty());
    const std::vector<std::string> mainMeals{"Food_05", "Food_06", "Food_07",
                                             "Food_08", "Food_09", "Food_10"};
    row(2).middaybutton->onClick.invoke();
    EXPECT_EQ(shownFoods(), mainMeals);
    EXPECT_EQ(markedFoods(), std::vector<std::string>{"Food_05"});
    const size_t made = screen->foodBoxes.size();
    screen->CloseSelector();
    row(2).eveningbutton->onClick.invoke();
    EXPECT_EQ(shownFoods(), mainMeals);
    EXPECT_EQ(markedFoods(), std::vector<std::string>{"Food_09"});
    // The boxes are made once and reused.
    EXPECT_EQ(screen->foodBoxes.size(), made);
    EXPECT_EQ(made, mainMeals.size());
    // Another meal opened over the open selector lists its own foods only.
    row(4).morningbutton->onClick.invoke();
    EXPECT_EQ(shownFoods(), (std::vector<std::string>{"Food_01", "Food_02", "Food_03", "Food_04"}));
    EXPECT_EQ(screen->selectorObject->transform().parent(), &row(4).selectoranchor->transform());
}

TEST_F(DietsTest, AChoiceIsStoredAtOnceAndTheTotalsAndBalanceFollow) {
    startWith({1, 2, 3, 4, 5});
    opened();
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    // A happy menu: mood 10 + 15 + 5 = 30, health 2 + 1 + 7 = 10.
    struct Pick {
        engine::Ref<engine::ui::Button> UICEODietsGamer::*button;
        const char* food;
        FoodTime time;
        const char* day;
        const char* week;
    };
    const Pick picks[] = {
        {&UICEODietsGamer::morningbutton, "Food_02", FoodTime::Morning, "$71", "$497"},
        {&UICEODietsGamer::middaybutton, "Food_06", FoodTime::Midday, "$74", "$518"},
        {&UICEODietsGamer::eveningbutton, "Food_10", FoodTime::Evening, "$76", "$532"}};
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.food);
        (row(3).*pick.button)->onClick.invoke();
        boxOf(pick.food).selectbutton->onClick.invoke();
        EXPECT_FALSE(screen->selectorObject->activeSelf());
        EXPECT_TRUE(shownFoods().empty());
        EXPECT_EQ(stored(3, pick.time), pick.food);
        EXPECT_EQ(text(screen->dayExpensesText), pick.day);
        EXPECT_EQ(text(screen->weekExpensesText), pick.week);
    }
    EXPECT_EQ(text(row(3).morningSelectedtext), "Cereal with milk");
    EXPECT_EQ(text(row(3).middaySelectedPrice), "$9");
    EXPECT_FLOAT_EQ(row(3).balanceSlider->value(), 12.5f);
    // The other gamers keep their menus; reopening marks this gamer's own choice only.
    EXPECT_EQ(stored(2, FoodTime::Midday), "Food_05");
    row(2).middaybutton->onClick.invoke();
    EXPECT_EQ(markedFoods(), std::vector<std::string>{"Food_05"});
    screen->CloseSelector();
    row(3).middaybutton->onClick.invoke();
    EXPECT_EQ(markedFoods(), std::vector<std::string>{"Food_06"});
    // Closing the selector without a choice changes nothing.
    screen->selectorClosebutton->onClick.invoke();
    EXPECT_EQ(stored(3, FoodTime::Midday), "Food_06");
    EXPECT_TRUE(hud.events.empty());
}

TEST_F(DietsTest, TheScreenTellsTheHudWhenShownAndWhenGone) {
    startWith({1});
    EventRecorder<club::CEOHUDScreenOpenedClosed> hud;
    opened().ShowData();
    ASSERT_EQ(hud.events.size(), 1u);
    EXPECT_EQ(hud.events[0].gui, ui::GUIType::CEO_DIETS);
    EXPECT_TRUE(hud.events[0].opened);
    engine::destroyImmediate(&screen->gameObject());
    ASSERT_EQ(hud.events.size(), 2u);
    EXPECT_EQ(hud.events[1].gui, ui::GUIType::CEO_DIETS);
    EXPECT_FALSE(hud.events[1].opened);
}

}  // namespace
