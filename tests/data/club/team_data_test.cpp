/*
 * Checks the row that describes the player's club: its write-once id, choosing and changing a
 * club, the default tactic and the weekly summary. Choosing or changing leaves a single row in the
 * club table and writes the same id to the mode_CEO_team_id sheet, so the two must be kept in
 * step. Followers are worked out from the bounds of the loaded fame level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogs/tactics.h"
#include "data/club/club_state_fixture.h"
#include "data/club/fame_levels.h"
#include "data/club/team_data.h"
#include "data/club/weekly_summary.h"

namespace DB {
namespace {

class TeamDataTest : public ClubStateTest {
  protected:
    static std::string fame(const std::string& min, const std::string& max) {
        return tableSection("Ceo_List_Fame_Levels", {"id", "Followers_Min", "Followers_Max"},
                            {{"desconocido", min, max}});
    }
};

TEST_F(TeamDataTest, TheClubIdIsSetOnce) {
    CCeo_Team_Data row;
    row.id = 5;
    // Once set, the id refuses any assignment, even of the value it already holds.
    EXPECT_THROW(row.id = 5, ArgumentError);
    try {
        row.id = 6;
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "no puedes cambiar el id una vez establecido");
    }
    EXPECT_EQ(row.id.get(), 5);
}

TEST_F(TeamDataTest, ChoosingAClubAgainLeavesOnlyTheLastChoice) {
    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Default"}}));
    CCeo_Team_DataDAO::CreateClub(14, "Iron Owls");
    // The second choice must remove both the loaded default club and club 14.
    CCeo_Team_DataDAO::CreateClub(22, "Blue Comets");
    auto rows = DAO::Ceo_Team_Data->fill();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0]->id.get(), 22);
    EXPECT_EQ((*rows)[0]->name, "Blue Comets");
    EXPECT_FLOAT_EQ(sheet("mode_CEO_team_id")->Value, 22);
}

TEST_F(TeamDataTest, ChangingClubRestartsObjectiveAndFollowers) {
    load(fame("100", "1000") +
         tableSection("Ceo_Team_Data", {"id", "name", "followers", "match_training", "tacticId"},
                      {{"8", "Old", "5000", "40", "3"}}));
    // Changing to the club already held keeps its row with name, training and tactic, and resets
    // only the objective and the followers.
    auto same = CCeo_Team_DataDAO::ChangeClub(8);
    EXPECT_EQ(same, DAO::Ceo_Team_Data->getByid(8));
    EXPECT_EQ(same->name, "Old");
    EXPECT_FLOAT_EQ(same->match_training, 40);
    EXPECT_EQ(same->tacticId, 3);
    EXPECT_EQ(same->season_objective_id, "desconocido");
    // Followers start a tenth of the way into the level: 100 + (1000 - 100) / 10 = 190. With a
    // minimum of 0 the same sum gives 100.
    EXPECT_EQ(same->followers, 190);

    // A different id replaces the row, and the name of the old club is not carried over.
    auto other = CCeo_Team_DataDAO::ChangeClub(31);
    EXPECT_EQ(DAO::Ceo_Team_Data->count(), 1u);
    EXPECT_EQ(other->id.get(), 31);
    EXPECT_TRUE(other->name.isNullOrEmpty());
    EXPECT_EQ(other->followers, 190);
    EXPECT_FLOAT_EQ(sheet("mode_CEO_team_id")->Value, 31);

    DAO::Ceo_List_Fame_Levels->clear();
    load(fame("0", "1000"));
    EXPECT_EQ(CCeo_Team_DataDAO::ChangeClub(31)->followers, 100);
}

TEST_F(TeamDataTest, AClubWithoutTacticTakesTheEighthOfTheList) {
    std::vector<std::vector<std::string>> tactics;
    for (int id : {11, 12, 13, 14, 15, 16, 17, 18, 19})
        tactics.push_back({std::to_string(id)});
    load(tableSection("Ceo_Tactics_Qor", {"id"}, tactics));
    CCeo_Team_Data row;
    CCeo_Team_DataDAO::EnsureTactic(row);
    // Ids start at 11, so the eighth entry is 18; the position in the list counts, not the id. A
    // tactic already chosen is kept.
    EXPECT_EQ(row.tacticId, 18);
    row.tacticId = 12;
    CCeo_Team_DataDAO::EnsureTactic(row);
    EXPECT_EQ(row.tacticId, 12);

    DAO::Ceo_Tactics_Qor->clear();
    CCeo_Team_Data fresh;
    engine::LogCapture log;
    CCeo_Team_DataDAO::EnsureTactic(fresh);
    // With an empty list the tactic stays 0 and a message is logged instead of an error being
    // thrown.
    EXPECT_EQ(fresh.tacticId, 0);
    EXPECT_TRUE(log.containsPart("no default tactic"));
}

TEST_F(TeamDataTest, TheWeeklySummaryIsTheFirstRow) {
    EXPECT_FALSE(DAO::Ceo_Weekly_Summary_State->GetSummary());
    load(tableSection("Ceo_Weekly_Summary_State", {"id", "fame_difference"},
                      {{"3", "-10"}, {"1", "5"}}));
    // Row 3 is loaded before row 1, so the first row means table order and not the lowest id.
    EXPECT_EQ(DAO::Ceo_Weekly_Summary_State->GetSummary()->fame_difference, -10);
}

}  // namespace
}  // namespace DB
