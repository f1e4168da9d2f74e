/*
 * Checks how season history rows are made, both at the start of a season and later when the
 * current one is missing, and which objective, league and id they end up with.
 */
#include <gtest/gtest.h>

#include "data/club/club_state_fixture.h"
#include "data/club/season_history.h"

namespace DB {
namespace {

using SeasonHistoryTest = ClubStateTest;

TEST_F(SeasonHistoryTest, SeasonStartRowsAndTheTopThreeObjective) {
    auto first = CCeo_Season_History_CeoDAO::CreateSeasonStartRow(
        1, 4, "_ui_objetive_sponsors_stay", 2, DB::KYNLeagueType::LeagueGold);
    // In LeagueChallenger the win objective turns into the top-three one when the fourth argument
    // is 2; with 1 it stays as given.
    auto top = CCeo_Season_History_CeoDAO::CreateSeasonStartRow(
        2, 4, "_ui_objetive_sponsors_win", 2, DB::KYNLeagueType::LeagueChallenger);
    auto second = CCeo_Season_History_CeoDAO::CreateSeasonStartRow(
        2, 4, "_ui_objetive_sponsors_win", 1, DB::KYNLeagueType::LeagueChallenger);
    EXPECT_EQ(first->objective_id, "_ui_objetive_sponsors_stay");
    EXPECT_EQ(first->league_type, "LeagueGold");
    EXPECT_EQ(top->objective_id, "_ui_objetive_sponsors_top_three");
    EXPECT_EQ(second->objective_id, "_ui_objetive_sponsors_win");
    // A season can have two rows, and the lookup gives the one added first.
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->getByseason(2), top);
    EXPECT_FALSE(DAO::Ceo_Season_History_Ceo->getByseason(3));
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 3);
}

TEST_F(SeasonHistoryTest, AMissingCurrentRowIsMadeWithAWarning) {
    engine::LogCapture log;
    auto row = CCeo_Season_History_CeoDAO::GetOrCreateSeasonRow(5, 4, "LeagueSilver");
    EXPECT_EQ(row->season, 5);
    EXPECT_EQ(row->objective_id, "");
    // The objective is present but empty, which differs from absent.
    EXPECT_FALSE(row->objective_id.isAbsent());
    EXPECT_EQ(row->league_type, "LeagueSilver");
    EXPECT_TRUE(log.containsPart("Generating CCeo_Season_History_Ceo in a wrong moment"));
    // The season alone finds the row: LeagueGold is ignored and no second row is added.
    EXPECT_EQ(CCeo_Season_History_CeoDAO::GetOrCreateSeasonRow(5, 4, "LeagueGold"), row);
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->count(), 1u);
}

}  // namespace
}  // namespace DB
