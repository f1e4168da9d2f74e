// The shipped league content: division calendars, the season-end marker, prize tables and
// the texts the league tables show.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/league/calendars.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/tables.h"
#include "data/shipped_content.h"
#include "data/world/init_characters.h"
#include "data/world/init_teams.h"
#include "league_fixture.h"

using namespace DB;

using LeagueContentTest = ShippedContent<LeagueTest>;

namespace {
// These names are the keys for both the calendar and the reward lookups, and the finders compare
// them exactly, including upper and lower case.
const char* const kDivisions[] = {"LeagueBronze",   "LeagueSilver",  "LeagueGold",
                                  "LeaguePlatinum", "LeagueDiamond", "LeagueChallenger"};
}

// Twelve teams meeting twice give each team 11 x 2 = 22 matches. Bronze serves as the reference,
// so a change to its calendar has to be made in all the divisions.
TEST_F(LeagueContentTest, EveryDivisionPlaysTheSameDoubleRoundRobin) {
    auto bronze = DAO::KYN_Ceo_Calendar->getByleague_type("LeagueBronze");
    // Stops the test here, since the loop below reads through this row.
    ASSERT_TRUE(bronze);
    for (const char* division : kDivisions) {
        auto row = DAO::KYN_Ceo_Calendar->getByleague_type(division);
        ASSERT_TRUE(row) << division;
        EXPECT_EQ(row->match_amount, 22) << division;
        // Equality with bronze alone would accept a gap of zero in every division.
        EXPECT_GT(row->days_between_match, 0) << division;
        EXPECT_EQ(row->starting_day_delay, bronze->starting_day_delay) << division;
        EXPECT_EQ(row->days_between_match, bronze->days_between_match) << division;
        EXPECT_EQ(row->first_match_hour, bronze->first_match_hour) << division;
    }
    // Each of the six names was found above, so a count of six leaves no room for an extra
    // calendar row.
    EXPECT_EQ(DAO::KYN_Ceo_Calendar->count(), 6u);
    EXPECT_TRUE(DAO::KYN_Calendar->getByleague_type("SeasonEnd"));
    EXPECT_TRUE(DAO::KYN_Init_Teams_League.holdsTable());
}

// Counts how many reward rows cover each place: 0 is a gap and 2 is an overlap. Only a count of 1
// passes.
TEST_F(LeagueContentTest, RewardsCoverPlacesOneToTwelveOnceInEveryDivision) {
    for (const char* division : kDivisions) {
        std::map<int, int> covered;
        for (const auto& row : DAO::KYN_League_Rewards->fillBytype(division)) {
            // A reversed range would run the loop below zero times and cover nothing.
            EXPECT_LE(row->min_pos, row->max_pos) << division;
            EXPECT_GT(row->cash, 0) << division;
            for (int place = row->min_pos; place <= row->max_pos; ++place)
                ++covered[place];
        }
        for (int place = 1; place <= 12; ++place)
            EXPECT_EQ(covered[place], 1) << division << " place " << place;
        // Catches places beyond 12: a range of 11 to 13 would leave a thirteenth key in the map,
        // which the loop over 1 to 12 does not look at.
        EXPECT_EQ(covered.size(), 12u) << division;
    }
}

TEST_F(LeagueContentTest, LeagueTextsExist) {
    for (const char* key :
         {"_ui_captain_role", "_ui_starter_role", "_ui_bench_role", "_league_position",
          "_ui_ceo_all_rounds_played", "_ui_ceo_current_round"})
        expectText(key);
    for (int place = 1; place <= 12; ++place) {
        char key[16];
        // Places are padded to two digits, from _league_pos_01 to _league_pos_12. With the
        // terminator that is 15 characters, which fits the buffer of 16.
        std::snprintf(key, sizeof key, "_league_pos_%02d", place);
        expectText(key);
    }
}

// A match screen tells a team's gamers apart by their nicks.
TEST_F(LeagueContentTest, NoTwoGamersOfATeamShareANick) {
    std::map<int, std::set<std::string>> nicks;
    for (const auto& contract : *DAO::Ceo_List_Init_team_members->fill()) {
        if (contract->id_team == 0) continue;  // free agents
        auto bio = DAO::Ceo_List_Init_Character_Bio->getByid(contract->id_gamer);
        ASSERT_TRUE(bio) << "gamer " << contract->id_gamer;
        // The insert reports false when the team's set already holds the nick; the same nick in
        // two different teams is accepted.
        EXPECT_TRUE(nicks[contract->id_team].insert(bio->Nick.str()).second)
            << "team " << contract->id_team << " has two gamers called " << bio->Nick.str();
    }
    // Keeps the test from passing on an empty table or one that holds almost only free agents.
    EXPECT_GT(nicks.size(), 100u);
}
