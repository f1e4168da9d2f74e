/*
 * Checks how a level or a quality becomes an amount of pay: the band that holds the level is
 * found, the amount is interpolated between the band's minimum and maximum, and a random factor is
 * applied. Each test starts from the tables in kBands and a scripted random source, so the factors
 * are known in advance and unused ones can be counted. Staff pay is further scaled by a skill
 * total, and a separate table gives the typical staff quality for a level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/club/salaries.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEOStaffType;

namespace DB {
namespace {

// Each section is a ### line with the table name, a tab-separated header and its rows, closed by a
// blank line. Player band 4 and the Marketing band span a single level, which feeds the cases
// where interpolation has no width. Staff salaries hold no CEO row, which feeds the fallback case.
constexpr const char* kBands =
    "###Ceo_List_Player_Salaries\n"
    "id\tmin_level\tmax_level\tmin_salary\tmax_salary\tmin_clausula\tmax_clausula\t\n"
    "1\t0\t20\t1000\t3000\t10000\t30000\t\n"
    "2\t21\t40\t3000\t8000\t30000\t80000\t\n"
    "3\t41\t100\t8000\t40000\t80000\t200000\t\n"
    "4\t30\t30\t5000\t5000\t50000\t50000\t\n\n"
    "###Ceo_List_Staff_Salaries\n"
    "id\templeado\tmin_level\tmax_level\tmin_salary\tmax_salary\t\n"
    "1\tCoach\t0\t50\t2000\t6000\t\n"
    "2\tShrink\t0\t50\t1500\t4000\t\n"
    "3\tShrink\t51\t100\t4000\t9000\t\n"
    "4\tCoach\t51\t100\t6000\t16000\t\n"
    "5\tMarketing\t40\t40\t3000\t3000\t\n\n"
    "###Ceo_List_Staff_Average\n"
    "id\tmin_level\tmax_level\tCEO\tCoach\tPsichologyst\tMarketing\t\n"
    "1\t0\t49\t10\t30\t25\t20\t\n"
    "2\t50\t100\t10\t70\t65\t60\t\n\n";

class SalariesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DAO::createEmpty();
        DAO::loadDinData(kBands);
        auto source = std::make_unique<engine::ScriptedRandomSource>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards.
        // Random then owns the source, so scripted may be used only while that source stays
        // installed.
        scripted = source.get();
        engine::Random::setSource(std::move(source));
    }
    engine::ScriptedRandomSource* scripted = nullptr;
};

// Both ends of a band are inclusive, so 20 belongs to band 1 and 21 to band 2. Levels outside 0 to
// 100 find no band.
TEST_F(SalariesTest, BandOfALevel) {
    struct Case {
        int level;
        int band;  // 0: none
    };
    // Band 4 (30 to 30) overlaps band 2 and is never found: the earlier row wins.
    for (const Case& c : std::vector<Case>{
             {0, 1}, {20, 1}, {21, 2}, {30, 2}, {40, 2}, {41, 3}, {100, 3}, {101, 0}, {-1, 0}}) {
        auto band = CCeo_List_Player_SalariesDAO::GetSalaryRange(c.level);
        EXPECT_EQ(band ? band->id : 0, c.band) << "level " << c.level;
    }
}

// Level 30 lies in both rows, and id 7 wins because it was loaded first, although 5 is the lower
// id. Level 36 is past the first row's end and falls to id 5.
TEST_F(SalariesTest, OverlappingBandsResolveInLoadOrderNotById) {
    DAO::Ceo_List_Player_Salaries->clear();
    DAO::loadDinData(
        "###Ceo_List_Player_Salaries\n"
        "id\tmin_level\tmax_level\tmin_salary\tmax_salary\tmin_clausula\tmax_clausula\t\n"
        "7\t25\t35\t1000\t2000\t1000\t2000\t\n"
        "5\t30\t40\t2000\t3000\t2000\t3000\t\n\n");
    EXPECT_EQ(CCeo_List_Player_SalariesDAO::GetSalaryRange(30)->id, 7);
    EXPECT_EQ(CCeo_List_Player_SalariesDAO::GetSalaryRange(36)->id, 5);
}

// The amount grows linearly with the level. Level 5 is a quarter of the way from 0 to 20, so the
// salary is 1000 + 0.25 x 2000 = 1500 and the clause 10000 + 0.25 x 20000 = 15000.
TEST_F(SalariesTest, InterpolationAtEndsAndMiddle) {
    auto band = DAO::Ceo_List_Player_Salaries->getByid(1);
    struct Case {
        int level;
        float salary;
        float clause;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1000, 10000}, {10, 2000, 20000}, {20, 3000, 30000}, {5, 1500, 15000}}) {
        EXPECT_FLOAT_EQ(band->salaryAt(c.level), c.salary) << c.level;
        EXPECT_FLOAT_EQ(band->clausulaAt(c.level), c.clause) << c.level;
    }
    auto coach = DAO::Ceo_List_Staff_Salaries->getByid(4);
    EXPECT_FLOAT_EQ(coach->salaryAt(51), 6000);
    EXPECT_FLOAT_EQ(coach->salaryAt(100), 16000);
}

// With equal ends the width of the band is zero and cannot be divided by, so the minimum is paid
// as it stands.
TEST_F(SalariesTest, BandOfOneLevelPaysItsMinimumWithAWarning) {
    engine::LogCapture cap;
    auto band = DAO::Ceo_List_Player_Salaries->getByid(4);
    EXPECT_FLOAT_EQ(band->salaryAt(30), 5000);
    EXPECT_FLOAT_EQ(band->clausulaAt(30), 50000);
    EXPECT_TRUE(cap.containsPart("band 4 has equal min_level and max_level"));
}

// The first draw scales the salary and the second the clause. Level 10 is worth 2000 and 20000, so
// 0.95 and 1.05 give about 1900 and 21000; swapping the draws would fail.
TEST_F(SalariesTest, RandomPayDrawsOncePerAmountAndClampsTheLevel) {
    scripted->pushFloat(0.95f);
    scripted->pushFloat(1.05f);
    GamerPay pay = CCeo_List_Player_SalariesDAO::GetRandomPay(10);
    EXPECT_FLOAT_EQ(pay.salary, 2000 * 0.95f);
    EXPECT_FLOAT_EQ(pay.clause, 20000 * 1.05f);

    scripted->pushFloat(1.0f);
    scripted->pushFloat(1.0f);
    pay = CCeo_List_Player_SalariesDAO::GetRandomPay(250);  // read as 100
    EXPECT_FLOAT_EQ(pay.salary, 40000);
    EXPECT_FLOAT_EQ(pay.clause, 200000);
}

// Without a band the caller gets zero for both amounts and a log line, not an error.
TEST_F(SalariesTest, RandomPayWithoutABandIsNothing) {
    DAO::Ceo_List_Player_Salaries->clear();
    engine::LogCapture cap;
    GamerPay pay = CCeo_List_Player_SalariesDAO::GetRandomPay(50);
    EXPECT_EQ(pay.salary, 0);
    EXPECT_EQ(pay.clause, 0);
    EXPECT_TRUE(cap.containsPart("No salary band holds gamer level 50"));
    EXPECT_EQ(scripted->pendingFloats(), 0u);
}

// The type is compared with its case, and a type without rows gives an empty list.
TEST_F(SalariesTest, StaffRowsByExactType) {
    std::vector<int> ids;
    for (const auto& row : DAO::Ceo_List_Staff_Salaries->fillByempleado("Shrink"))
        ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{2, 3}));
    EXPECT_TRUE(DAO::Ceo_List_Staff_Salaries->fillByempleado("shrink").empty());
    EXPECT_TRUE(DAO::Ceo_List_Staff_Salaries->fillByempleado("CEO").empty());
}

// Quality is cut to a whole number before use. The CEO's 42.7 counts as 42, so the pay is 42 x
// 1000 x (10 + 100) / 100 = 46200.
TEST_F(SalariesTest, StaffSalary) {
    // Coach of quality 75.9 (read as 75) in band 51-100: 6000 + 24/49 x 10000, one draw, then
    // times (skill total + 100) / 100.
    scripted->pushFloat(1.0f);
    float inBand = 6000.0f + (24.0f / 49.0f) * 10000.0f;
    EXPECT_EQ(CCeo_List_Staff_SalariesDAO::GetStaffSalary(CEOStaffType::Coach, 75.9f, 50),
              static_cast<int>(inBand * 150.0f / 100.0f));
    EXPECT_EQ(scripted->pendingFloats(), 0u);

    // No CEO band: quality x 1000 without a draw.
    EXPECT_EQ(CCeo_List_Staff_SalariesDAO::GetStaffSalary(CEOStaffType::CEO, 42.7f, 10), 46200);
    EXPECT_EQ(scripted->pendingFloats(), 0u);

    // A marketing band of one quality pays its minimum.
    scripted->pushFloat(1.05f);
    // 1.05f is not exactly 1.05, so the expected amount repeats the float product and the cast
    // instead of stating 3150.
    EXPECT_EQ(CCeo_List_Staff_SalariesDAO::GetStaffSalary(CEOStaffType::Marketing, 40, 0),
              static_cast<int>(3000 * 1.05f));
}

// Level 49.9 is read as 49 and stays in the first row. Shrink takes its value from the
// Psichologyst column, while the CEO's 50 does not come from the CEO column, which holds 10.
TEST_F(SalariesTest, TypicalStaffOfATeam) {
    auto band = CCeo_List_Staff_AverageDAO::GetByLevel(49.9f);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->id, 1);
    EXPECT_EQ(band->typicalQuality(CEOStaffType::Coach), 30);
    EXPECT_EQ(band->typicalQuality(CEOStaffType::Shrink), 25);
    EXPECT_EQ(band->typicalQuality(CEOStaffType::Marketing), 20);
    EXPECT_EQ(band->typicalQuality(CEOStaffType::CEO), 50);
    EXPECT_EQ(CCeo_List_Staff_AverageDAO::GetByLevel(50)->id, 2);
    EXPECT_FALSE(CCeo_List_Staff_AverageDAO::GetByLevel(101));
}

}  // namespace
}  // namespace DB
