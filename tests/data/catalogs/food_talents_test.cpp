/*
 * Checks the rules for team meals and for the captain's talent against small tables written as
 * text. The meal tests load foods into an empty table hub and follow how a gamer's choice is
 * created on first read, changed in place and totalled. The talent tests also need a clock,
 * because a talent becomes active by comparing the current date with a change date kept in the
 * history sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/schedule_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/gamer_food.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

using core::ScheduleManager;

namespace DB {
namespace {

using Food = CCeo_List_Team_FoodDAO;
using Talents = CCeo_List_Captain_TalentsDAO;

// Two foods of type 1 and two of type 2, among them the defaults Food_01, Food_05 and Food_09.
// Cells end with a tab, rows with a newline and the table with an empty line.
const char* kFoods =
    "###Ceo_List_Team_Food\nid\tlocale\ttype\tmood\thealt\tcost\t\n"
    "Food_01\tf1\t1\t5\t1\t3\t\nFood_02\tf2\t1\t8\t2\t4\t\nFood_05\tf5\t2\t3\t6\t6\t\n"
    "Food_09\tf9\t2\t10\t4\t5\t\n\n";

class TeamFood : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DAO::createEmpty();
    }
    static void load(const std::string& text) { DAO::Load(DAO::getDAOFromData(text)); }
};

// Reading a meal without a choice stores a row for its default food; the second read finds that
// row, so the count stays at 1 and the same objects come back.
TEST_F(TeamFood, FirstReadCreatesTheMealDefaultOnce) {
    load(kFoods);
    auto food = Food::GetFood(4, FoodTime::Morning);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->id, "Food_01");
    ASSERT_EQ(DAO::Ceo_Gamer_Food->count(), 1u);
    auto choice = DAO::Ceo_Gamer_Food->fillByid_gamer(4).at(0);
    EXPECT_EQ(choice->time, "Morning");
    EXPECT_EQ(choice->id_food, "Food_01");

    EXPECT_EQ(Food::GetFood(4, FoodTime::Morning), food);
    EXPECT_EQ(DAO::Ceo_Gamer_Food->count(), 1u);
    EXPECT_EQ(Food::GetGamerFood(4, FoodTime::Morning), choice);
}

// Midday falls back to Food_05 and evening to Food_09. FoodTime::None also gets Food_09 and is
// stored under the name "None".
TEST_F(TeamFood, MealDefaults) {
    load(kFoods);
    EXPECT_EQ(Food::GetGamerFood(1, FoodTime::Midday)->id_food, "Food_05");
    EXPECT_EQ(Food::GetGamerFood(1, FoodTime::Evening)->id_food, "Food_09");
    auto none = Food::GetGamerFood(1, FoodTime::None);
    EXPECT_EQ(none->id_food, "Food_09");
    EXPECT_EQ(none->time, "None");
    EXPECT_TRUE(DAO::Ceo_Gamer_Food->fillByid_gamer(2).empty());
}

// The pointer fetched before the selection sees the new food, so the existing row is altered and
// not replaced.
TEST_F(TeamFood, SelectFoodChangesTheChoiceInPlace) {
    load(kFoods);
    auto choice = Food::GetGamerFood(3, FoodTime::Morning);
    Food::SelectFood(3, FoodTime::Morning, *DAO::Ceo_List_Team_Food->Food_02.row());
    EXPECT_EQ(choice->id_food, "Food_02");
    EXPECT_EQ(Food::GetFood(3, FoodTime::Morning)->id, "Food_02");
    EXPECT_EQ(DAO::Ceo_Gamer_Food->count(), 1u);
}

// With Food_01 absent from the table, the read logs the problem and returns null without storing a
// row. SelectFood then has to create the row itself.
TEST_F(TeamFood, MissingDefaultFoodMakesNoChoiceUntilOneIsSelected) {
    load("###Ceo_List_Team_Food\nid\ttype\t\nFood_05\t2\t\n\n");
    engine::LogCapture cap;
    EXPECT_FALSE(Food::GetFood(6, FoodTime::Morning));
    EXPECT_TRUE(cap.containsPart("No default food Food_01 for the meal Morning"));
    EXPECT_EQ(DAO::Ceo_Gamer_Food->count(), 0u);

    Food::SelectFood(6, FoodTime::Morning, *DAO::Ceo_List_Team_Food->Food_05.row());
    EXPECT_EQ(Food::GetFood(6, FoodTime::Morning)->id, "Food_05");
    EXPECT_EQ(DAO::Ceo_Gamer_Food->count(), 1u);
}

// A new row takes the highest loaded id plus one: after 4 and 9 comes 10, neither filling the gap
// nor using the row count.
TEST_F(TeamFood, NewChoicesFollowTheLoadedIds) {
    load(std::string(kFoods) +
         "###Ceo_Gamer_Food\nid\tid_gamer\tid_food\ttime\t\n4\t1\tFood_02\tMorning\t\n"
         "9\t1\tFood_09\tMidday\t\n\n");
    EXPECT_EQ(Food::GetGamerFood(1, FoodTime::Midday)->id, 9);
    EXPECT_EQ(Food::GetGamerFood(1, FoodTime::Evening)->id, 10);
}

// The best type 1 value counts once and the best type 2 value twice, with mood and health chosen
// separately. In the first case mood is 8 + 2 x 10 = 28 and health is 2 + 2 x 6 = 14, taken from
// different foods. A type without foods adds 0.
TEST_F(TeamFood, DailyMaximaCases) {
    struct Case {
        const char* foods;
        int mood;
        int health;
    };
    const Case cases[] = {
        {"Food_01\t1\t5\t1\t\nFood_02\t1\t8\t2\t\nFood_05\t2\t3\t6\t\nFood_09\t2\t10\t4\t\n", 28,
         14},
        {"Food_01\t1\t5\t1\t\nFood_02\t1\t8\t2\t\n", 8, 2},
        {"Food_05\t2\t3\t6\t\n", 6, 12},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        // Clears the rows of the previous case, which would otherwise take part in the maxima.
        DAO::reset();
        load(std::string("###Ceo_List_Team_Food\nid\ttype\tmood\thealt\t\n") + c.foods + "\n");
        EXPECT_EQ(Food::calculeMaxHapinessPerDay(), c.mood) << c.foods;
        EXPECT_EQ(Food::calculeMaxHealthPerDay(), c.health) << c.foods;
        // The shared list keeps the table order.
        auto all = DAO::Ceo_List_Team_Food->fill();
        // Shorter tables have no order to check, and the single-row case does not begin with
        // Food_01.
        if (all->size() > 1) {
            EXPECT_EQ(all->front()->id, "Food_01");
        }
    }
}

// The result follows the order of the gamers passed in, so gamer 2's food comes first. A choice
// naming an unknown food keeps its place as a null entry, which callers must expect.
TEST_F(TeamFood, DailyFoodListsEveryChoiceOfTheGivenGamers) {
    load(std::string(kFoods) +
         "###Ceo_Gamer_Food\nid\tid_gamer\tid_food\ttime\t\n1\t1\tFood_02\tMorning\t\n"
         "2\t2\tFood_05\tMorning\t\n3\t1\tGone\tMidday\t\n\n"
         "###Gamer_Data_Ceo\nid\t\n1\t\n2\t\n\n");
    auto foods =
        Food::getTeamDailyFood({DAO::Gamer_Data_Ceo->getByid(2), DAO::Gamer_Data_Ceo->getByid(1)});
    ASSERT_EQ(foods.size(), 3u);
    EXPECT_EQ(foods[0]->id, "Food_05");
    EXPECT_EQ(foods[1]->id, "Food_02");
    EXPECT_FALSE(foods[2]);
}

class CaptainTalent : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DAO::createEmpty();
        DAO::Load(DAO::getDAOFromData(
            "###Ceo_GameBalance\nid\tvalue\t\ngb_captain_skill_cooldown\t7\t\n\n"
            "###Ceo_List_Captain_Talents\nid\teffect_multiplier\t\n1\t1.2\t\n7\t0.8\t\n\n"));
        clock = ScheduleManager::CreatePersistent();
        // Init is not run in this fixture, so the singleton is set by hand.
        ScheduleManager::Instance = clock;
    }
    // Takes days in the same unit as the stored change date, so the two can be compared directly.
    void at(float day) { clock->setCurrentDate(ScheduleManager::GetTimeToDate(day)); }

    ScheduleManager* clock = nullptr;
};

// The limit is inclusive: a change at 10.5 plus a cooldown of 7 gives 17.5, so 17.49 is still too
// early and 17.5 is active.
TEST_F(CaptainTalent, ActiveOnceTheCooldownHasPassed) {
    Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_captain_change_date)->Value =
        10.5f;
    at(17.49f);
    EXPECT_FALSE(Talents::IsTalentActive());
    at(17.5f);
    EXPECT_TRUE(Talents::IsTalentActive());
    at(30.0f);
    EXPECT_TRUE(Talents::IsTalentActive());
}

TEST_F(CaptainTalent, TalentRowOfAGamer) {
    CGamer_Data_Ceo gamer;
    gamer.captain_talent_id = 7;
    ASSERT_TRUE(Talents::talentOf(&gamer));
    EXPECT_FLOAT_EQ(Talents::talentOf(&gamer)->effect_multiplier, 0.8f);
    // No talent row has id 3, so the lookup yields null, the same answer as for a null gamer.
    gamer.captain_talent_id = 3;
    EXPECT_FALSE(Talents::talentOf(&gamer));
    EXPECT_FALSE(Talents::talentOf(nullptr));
}

// Without a mode the talent type is NONE and the factor is 1, which leaves a multiplied value
// unchanged.
TEST_F(CaptainTalent, WithoutAClubModeTheCaptainHasNoTalent) {
    EXPECT_EQ(Talents::GetCaptainTalentType(), Talents::CaptainTalentType::NONE);
    EXPECT_FALSE(Talents::CaptainHasTalent(Talents::CaptainTalentType::HERO_XP));
    EXPECT_FLOAT_EQ(Talents::TalentFactor(Talents::CaptainTalentType::HERO_XP), 1.0f);
}

}  // namespace
}  // namespace DB
