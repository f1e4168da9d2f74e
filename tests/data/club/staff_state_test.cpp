/*
 * Checks how an employee's skill slots become a bonus amount, and how staff rows are looked up by
 * team, type and staff id. The rows are written as raw table text, loaded into the shared staff
 * table and read back through the static finders. The bonus lookup also depends on the club id in
 * the mode_CEO_team_id sheet, which the fixture sets to 4, and on a current club mode, which a
 * test has to make itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/club/club_state_fixture.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"

using club::CEOStaffType;
using club::GameMode_CEO;

namespace DB {
namespace {

// The six slots are three pairs of skill number and value, so {"4", "25", ...} means skill 4 with
// the value 25.
std::string staffRow(const std::string& id, const std::string& idStaff, const std::string& team,
                     const std::string& type,
                     const std::vector<std::string>& slots = {"0", "0", "0", "0", "0", "0"}) {
    std::string line = id + "\t" + idStaff + "\t" + team + "\t" + type + "\t";
    for (const auto& s : slots)
        line += s + "\t";
    return line + "\n";
}

// The header line ends in a tab because staffRow puts a tab after its last slot too; both must
// have the same number of cells.
const std::string kStaffHeader =
    "###Ceo_Staff_State\nid\tid_staff\tid_team\ttype\tstaff_skill_1\tstaff_skill_value_1\t"
    "staff_skill_2\tstaff_skill_value_2\tstaff_skill_3\tstaff_skill_value_3\t\n";

class StaffStateTest : public ClubStateTest {
  protected:
    void SetUp() override {
        ClubStateTest::SetUp();
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"4", "Nova"}}));
        sheet("mode_CEO_team_id")->Value = 4;
    }
};

TEST_F(StaffStateTest, BonusAmountOfTheClubsEmployee) {
    struct Case {
        const char* what;
        std::string staff;
        DB::CEOStaffBonus bonus;
        float amount;
    };
    const std::vector<Case> cases{
        {"the slot holding the number wins",
         staffRow("1", "11", "4", "Coach", {"4", "25", "1", "10", "0", "0"}),
         DB::CEOStaffBonus::C4_Training_Speed, 25},
        {"no slot with the number",
         staffRow("1", "11", "4", "Coach", {"1", "10", "2", "5", "6", "8"}),
         DB::CEOStaffBonus::C4_Training_Speed, 0},
        {"no coach in the club", staffRow("1", "11", "9", "Coach", {"4", "25", "0", "0", "0", "0"}),
         DB::CEOStaffBonus::C4_Training_Speed, 0},
        {"the third slot", staffRow("1", "12", "4", "Shrink", {"1", "3", "2", "4", "5", "30"}),
         DB::CEOStaffBonus::S5_Ban_Reduced_Chance, 30},
        {"the first of two equal slots",
         staffRow("1", "13", "4", "Marketing", {"6", "12", "6", "40", "0", "0"}),
         DB::CEOStaffBonus::M6_Sponsor_Objective_Increased, 12},
        {"a coach number asked of the psychologist",
         staffRow("1", "12", "4", "Shrink", {"4", "25", "0", "0", "0", "0"}),
         DB::CEOStaffBonus::C4_Training_Speed, 0},
    };
    makeMode<GameMode_CEO>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The table outlives a case, so the previous employee has to go before the next one is
        // loaded.
        DAO::Ceo_Staff_State->clear();
        load(kStaffHeader + c.staff);
        EXPECT_FLOAT_EQ(CCeo_Staff_StateDAO::GetBonusAmount(c.bonus), c.amount);
    }
}

// The row is one that yields 25 once a club mode exists; here none is made, so the answer is 0.
TEST_F(StaffStateTest, NoClubModeGivesNoBonus) {
    load(kStaffHeader + staffRow("1", "11", "4", "Coach", {"4", "25", "0", "0", "0", "0"}));
    EXPECT_FLOAT_EQ(CCeo_Staff_StateDAO::GetBonusAmount(DB::CEOStaffBonus::C4_Training_Speed), 0);
}

TEST_F(StaffStateTest, FindersCompareExactlyAndTakeTheFirstRow) {
    // Row 1 differs from row 2 only in the case of its type, so the type search must pass over it
    // and give row 2, while the search by staff id 11 stops at row 1. Team 0 is matched like any
    // other number.
    load(kStaffHeader + staffRow("1", "11", "4", "coach") + staffRow("2", "11", "4", "Coach") +
         staffRow("3", "12", "0", "Shrink"));
    ASSERT_EQ(DAO::Ceo_Staff_State->count(), 3u);
    EXPECT_EQ(CCeo_Staff_StateDAO::GetStaffFromTeam(4, CEOStaffType::Coach)->id, 2);
    EXPECT_FALSE(CCeo_Staff_StateDAO::GetStaffFromTeam(4, CEOStaffType::Shrink));
    EXPECT_FALSE(CCeo_Staff_StateDAO::GetStaffFromTeam(7, CEOStaffType::Coach));
    EXPECT_EQ(DAO::Ceo_Staff_State->getByid_staff(11)->id, 1);
    EXPECT_EQ(DAO::Ceo_Staff_State->fillByid_team(0).size(), 1u);
}

}  // namespace
}  // namespace DB
