/*
 * Checks that SaveMovement stores whole amounts with consecutive ids, and that
 * DeleteMovementsBefore removes the movements older than a given time.
 */
#include <gtest/gtest.h>

#include "data/club/club_state_fixture.h"
#include "data/club/finances.h"

using club::FinancesType;

namespace DB {
namespace {

using FinancesTest = ClubStateTest;

TEST_F(FinancesTest, AMovementStoresItsAmountTruncated) {
    // The amount is cut toward zero, so -1234.7 becomes -1234 and not -1235. The balance uses the
    // cut amount: 5000 - 1234 = 3766.
    auto row = CCeo_FinancesDAO::SaveMovement(4, FinancesType::Alquiler, -1234.7f, "3", 5000, 12.5f,
                                              false);
    EXPECT_FLOAT_EQ(row->amount, -1234);
    EXPECT_FLOAT_EQ(row->balance, 3766);
    EXPECT_EQ(row->type, "Alquiler");
    EXPECT_EQ(row->related_id, "3");
    EXPECT_EQ(row->processed, 0);
    EXPECT_EQ(row->id, 1);
    auto next =
        CCeo_FinancesDAO::SaveMovement(4, FinancesType::Sponsor, 99.9f, "", 3766, 13, false);
    EXPECT_EQ(next->id, 2);
    EXPECT_FLOAT_EQ(next->amount, 99);
    EXPECT_EQ(DAO::Ceo_Finances->fillByteam_id(4).size(), 2u);
    EXPECT_TRUE(DAO::Ceo_Finances->fillByteam_id(5).empty());
}

TEST_F(FinancesTest, SeasonCleanUpKeepsTheMovementsOfItsMoment) {
    CCeo_FinancesDAO::SaveMovement(4, FinancesType::Partido, 10, "", 0, 40, false);
    CCeo_FinancesDAO::SaveMovement(4, FinancesType::Partido, 10, "", 0, 59.99f, false);
    CCeo_FinancesDAO::SaveMovement(4, FinancesType::TeamTask, 0, "", 0, 60, false);
    CCeo_FinancesDAO::SaveMovement(4, FinancesType::Partido, 10, "", 0, 61, false);
    // The limit itself is kept: 40 and 59.99 go, 60 and 61 stay. The result is the number of rows
    // removed.
    EXPECT_EQ(CCeo_FinancesDAO::DeleteMovementsBefore(60), 2);
    auto rows = DAO::Ceo_Finances->fill();
    // Stops the test here on a wrong size, as the lines below index both rows.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_FLOAT_EQ((*rows)[0]->time, 60);
    EXPECT_FLOAT_EQ((*rows)[1]->time, 61);
}

}  // namespace
}  // namespace DB
