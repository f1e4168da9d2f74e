/*
 * Runs the club through four weeks of hub days and nights on a small hand-written set of tables
 * and checks that each morning came once, in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "club/flow/headless_club_days.h"
#include "data/club/club_state_fixture.h"

namespace {

std::string clubTables() {
    return tableSection("Ceo_GameBalance", {"id", "value"},
                        {{"gb_time_step", "5"},
                         {"gb_time_sleep_multiplier", "40"},
                         {"gb_Daysleep_Time_punishment_End", "2"},
                         {"gb_Daysleep_Time_Wakeup", "8"},
                         {"gb_Daysleep_Time_Windows", "23"},
                         {"gb_avatar_speed", "1"},
                         {"gb_avatar_speed_1", "2"}}) +
           tableSection("Ceo_Team_Data", {"id", "name"}, {{"5", "Club"}}) +
           tableSection("Ceo_HistoryBlocks", {"id", "id_block"}, {{"1", "SALARIES"}});
}

TEST(HeadlessClubDays, FourWeeksOfHubAndNightSettleEveryMorningOnce) {
    headless::ClubDays club;
    club.start(clubTables());
    // 5000 frames is only the limit for giving up: past it runDays returns false and the message
    // names the state that held the flow.
    ASSERT_TRUE(club.runDays(28, 5000))
        << "stuck in " << club.state() << " after " << club.mornings << " mornings";
    club.stop();

    // The clock starts on day 1 at 10:00, so the first morning counted is day 2 and the 28th is
    // day 29.
    std::vector<int> expected;
    for (int day = 2; day <= 29; ++day)
        expected.push_back(day);
    EXPECT_EQ(club.morningDays, expected);
    // The weekly business of days 8, 15 and 22 held the night until its summary closed.
    EXPECT_EQ(club.weekSummaries, 3);
    EXPECT_EQ(club.state(), "CEO_Idle");
    EXPECT_EQ(club.clock->CurrentDate().day(), 29);
    EXPECT_TRUE(club.clock->IsCOuntingTime());
}

}  // namespace
