/*
 * Checks how the free staff of the club market is generated, offered to a house and picked for a
 * team. The tests fill the staff table by hand, call the market's static methods and read the
 * outcome from the same shared rows, which the market changes in place. Where draws matter, a
 * random source that takes the top of a range is installed before generation, so qualities,
 * bonuses and salaries come out as fixed numbers and the float ranges can be read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "club/game_mode_ceo_market.h"
#include "club/team_state_fixture.h"
#include "data/characters/character_bio.h"
#include "data/club/houses.h"
#include "data/league/teams.h"

using club::CEOStaffType;
using club::GameMode_CEOMarket;

namespace {

// Integer draws take the top of the range (so a shuffle keeps the order and a pick takes the
// last entry), float draws the top too; every float range asked for is kept.
class UpperRandom : public engine::RandomSource {
  public:
    // An empty range gives its lower bound, so the result never falls below the range that was
    // asked for.
    int range(int minInclusive, int maxExclusive) override {
        return maxExclusive > minInclusive ? maxExclusive - 1 : minInclusive;
    }
    float range(float minInclusive, float maxInclusive) override {
        floats.emplace_back(minInclusive, maxInclusive);
        return maxInclusive;
    }
    std::vector<std::pair<float, float>> floats;
};

class StaffMarketTest : public TeamStateTest {
  protected:
    void SetUp() override {
        TeamStateTest::SetUp();
        // The bonus sizes expected further down come from these rows: 5, 8, 12 and 15 for the
        // levels 1, 3, 4 and 5.
        load(tableSection("Ceo_GameBalance", {"id", "value"},
                          {{"gb_generate_staff_skill_Level_Base", "1"},
                           {"gb_generate_staff_skill_Level_1", "5"},
                           {"gb_generate_staff_skill_Level_3", "8"},
                           {"gb_generate_staff_skill_Level_4", "12"},
                           {"gb_generate_staff_skill_Level_5", "15"}}));
    }

    // The engine takes ownership of the source, so the returned reference is good until another
    // source is set. Call this before generating staff, or the draws are neither fixed nor
    // recorded.
    UpperRandom& upperRandom() {
        auto source = std::make_unique<UpperRandom>();
        UpperRandom* raw = source.get();
        engine::Random::setSource(std::move(source));
        return *raw;
    }

    // Free rows, each with its own biography.
    static std::vector<DB::CCeo_Staff_StatePtr> freeRows(int count, const char* type = "None",
                                                         float quality = 0) {
        std::vector<DB::CCeo_Staff_StatePtr> rows;
        for (int i = 0; i < count; ++i) {
            auto bio = std::make_shared<DB::CCharacter_Bio>();
            // Saved first, because the staff row below refers to the biography by its id.
            DB::DAO::Character_Bio->save(bio, true);
            rows.push_back(addStaff(bio->id.get(), type, quality));
        }
        return rows;
    }

    // The bases of the quality draws: the middle of each ten-wide range.
    static std::vector<float> bases(const UpperRandom& random) {
        std::vector<float> out;
        // Quality draws are told from other float draws by their width of ten: a draw from 5 to 15
        // gives the base 10.
        for (const auto& [low, high] : random.floats)
            if (high - low == 10) out.push_back(low + 5);
        return out;
    }

    static std::vector<int> bonusSizes(const DB::CCeo_Staff_State& row) {
        return {row.staff_skill_value_1, row.staff_skill_value_2, row.staff_skill_value_3};
    }
};

TEST_F(StaffMarketTest, ThirtyRowsRiseInGroupsOfThree) {
    auto& random = upperRandom();
    auto rows = freeRows(30);
    GameMode_CEOMarket::GenerateFreeStaff();

    // Integer division puts three rows on one base: rows 0 to 2 expect 10, rows 24 to 26 expect
    // 90, and rows 27 to 29 would reach 100 but are capped at 90.
    std::vector<float> expected;
    for (int i = 0; i < 30; ++i)
        expected.push_back(std::min(10.0f * static_cast<float>(i / 3 + 1), 90.0f));
    EXPECT_EQ(bases(random), expected);

    const char* cycle[] = {"Coach", "Marketing", "Shrink"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& row = *rows[i];
        EXPECT_EQ(row.type.str(), cycle[i % 3]);
        // Bonus kinds 4 and 5 are no marketing bonuses.
        if (i % 3 == 1) {
            for (int kind : {row.staff_skill_1, row.staff_skill_2, row.staff_skill_3})
                EXPECT_TRUE(kind != 4 && kind != 5) << kind;
        }
    }
    // Odd bases give their quality whatever the draw: 10 -> 20, ..., 90 -> 100.
    EXPECT_FLOAT_EQ(rows[0]->quality, 20);
    EXPECT_FLOAT_EQ(rows[6]->quality, 40);
    EXPECT_FLOAT_EQ(rows[12]->quality, 60);
    EXPECT_FLOAT_EQ(rows[18]->quality, 80);
    EXPECT_FLOAT_EQ(rows[24]->quality, 100);
    // A top draw lifts an even base to the next step.
    EXPECT_FLOAT_EQ(rows[3]->quality, 40);
}

TEST_F(StaffMarketTest, BonusesAndSalaryFollowTheQuality) {
    upperRandom();
    auto rows = freeRows(30);
    GameMode_CEOMarket::GenerateFreeStaff();
    struct Case {
        size_t row;
        std::vector<int> sizes;
        float salary;  // quality x 1000 without a salary band, raised by the bonus total
    };
    // Row 0 has quality 20: 20 x 1000 = 20000, raised by 5 percent to 21000. Row 12 has quality 60
    // and three bonuses of 8: 60000 plus 24 percent is 74400. Quality 20 carries one bonus, 40
    // two, and 60 and above three.
    const Case cases[] = {{0, {5, 0, 0}, 21000},
                          {6, {5, 5, 0}, 44000},
                          {12, {8, 8, 8}, 74400},
                          {18, {12, 12, 12}, 108800},
                          {24, {15, 15, 15}, 145000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(bonusSizes(*rows[c.row]), c.sizes);
        EXPECT_FLOAT_EQ(rows[c.row]->salary, c.salary);
    }
    // The top pick of the pool: kind 6 first, then 5, then 4 (marketing 6, 3, 2).
    EXPECT_EQ(rows[24]->staff_skill_1, 6);
    EXPECT_EQ(rows[24]->staff_skill_3, 4);
    // Row 13 is a marketing row, since 13 mod 3 is 1. Its second pick is 3 because 6 has already
    // left the pool.
    EXPECT_EQ(rows[13]->staff_skill_2, 3);
}

TEST_F(StaffMarketTest, FewerThanTenRowsRiseEveryRow) {
    auto& random = upperRandom();
    freeRows(4);
    GameMode_CEOMarket::GenerateFreeStaff();
    // Climbing in threes as thirty rows do, these would be 10, 10, 10 and 20.
    EXPECT_EQ(bases(random), (std::vector<float>{10, 20, 30, 40}));
}

TEST_F(StaffMarketTest, OffersStayWithinTheHouseAndAtMostSix) {
    load(tableSection("Ceo_List_HousesTeams",
                      {"id", "coach_max_level", "shrink_max_level", "marketing_max_level"},
                      {{"2", "2", "1", "0"}}));
    auto house = DB::DAO::Ceo_List_HousesTeams->getByid(2);
    // Seven of these ten coaches have a quality of 40 or less, the most that coach level 2 of the
    // house allows, so the limit of six is what cuts the list.
    for (float quality : {20, 40, 60, 80, 100, 40, 20, 40, 20, 20})
        freeRows(1, "Coach", quality);
    freeRows(1, "Shrink", 20);
    addStaff(99, "Coach", 20, 1);  // employed

    auto offered = GameMode_CEOMarket::GetFreeStaff(CEOStaffType::Coach, house);
    EXPECT_EQ(offered.size(), 6u);
    for (const auto& row : offered) {
        EXPECT_LE(row->quality, 40);
        EXPECT_EQ(row->id_team, 0);
    }
    // Without a house the quality has no limit and all ten free coaches qualify, yet the count
    // still stops at six.
    auto anyHouse = GameMode_CEOMarket::GetFreeStaff(CEOStaffType::Coach, nullptr);
    EXPECT_EQ(anyHouse.size(), 6u);
    EXPECT_EQ(GameMode_CEOMarket::GetFreeStaff(CEOStaffType::Marketing, house).size(), 0u);
    EXPECT_EQ(GameMode_CEOMarket::GetFreeStaff(CEOStaffType::Shrink, house).size(), 1u);
}

TEST_F(StaffMarketTest, AnOfferWithoutBiographyGetsANewOne) {
    auto row = addStaff(500, "Coach", 20);
    engine::LogCapture log;
    auto offered = GameMode_CEOMarket::GetFreeStaff(CEOStaffType::Coach, nullptr);
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_TRUE(log.contains(
        engine::LogLevel::Error,
        "staffBio NULL en GetFreeStaff type Coach idStaff: 500 id: " + std::to_string(row->id)));
    // The new biography is written to the stored row itself, which is why the pointer kept from
    // before the call shows it.
    EXPECT_NE(row->id_staff, 500);
    EXPECT_NE(DB::DAO::Character_Bio->getByid(row->id_staff), nullptr);
}

TEST_F(StaffMarketTest, TakenOverTeamsGetStaffNearTheirBand) {
    auto team1 = DB::DAO::kyn_team_data->getByid(1);
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(team1, CEOStaffType::Coach), nullptr);
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(nullptr, CEOStaffType::Coach), nullptr);

    // The order of these four rows matters: the pick goes by position among the candidates, so
    // moving a row changes the results expected below.
    auto far = addStaff(1, "Coach", 80);
    auto low = addStaff(2, "Coach", 50);
    auto high = addStaff(3, "Coach", 70);
    auto shrink = addStaff(4, "Shrink", 60);
    // Without a band any free row, whatever its type: index id 1 mod 4.
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(team1, CEOStaffType::Coach), low);

    load(tableSection("Ceo_List_Staff_Average",
                      {"id", "min_level", "max_level", "CEO", "Coach", "Psichologyst", "Marketing"},
                      {{"1", "0", "100", "50", "60", "60", "60"}}));
    // Coaches within 60 +- 10: 50 and 70; team 1 takes the second.
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(team1, CEOStaffType::Coach), high);
    // A single candidate is taken whatever the team id, as 1 mod 1 is 0. With no marketing row at
    // all the answer is null.
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(team1, CEOStaffType::Shrink), shrink);
    EXPECT_EQ(GameMode_CEOMarket::EmployeeForIATeam(team1, CEOStaffType::Marketing), nullptr);
    (void)far;
}

}  // namespace
