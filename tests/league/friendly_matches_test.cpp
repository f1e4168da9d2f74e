// Friendly matches: the rival's answer, the teams that can be asked in a week and the free days
// before the season's end.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/club/team_relation.h"
#include "data/league/friendly_matches.h"
#include "data/league/league_fixture.h"
#include "league/friendlies/ceo_friendly_match_manager.h"

using namespace DB;

// Drives the friendly match manager and the friendly match queries against rows that the tests
// save themselves. Relation rows decide which rivals accept or are offered, a saved request holds
// its rival back for a time, and calendar rows bound the free days. The manager is a shared
// singleton, so an outcome depends on the tables, the clock and the scripted draws set before the
// call.
class FriendlyMatchesTest : public LeagueTest {
  protected:
    static void relate(int team, int amount) {
        addTeam(team);
        auto relation = std::make_shared<CCeo_Team_Relation>();
        relation->idTeam = team;
        relation->amount = amount;
        DAO::Ceo_Team_Relation->save(relation, true);
    }

    static std::vector<int> ids(const std::vector<Ckyn_team_dataPtr>& teams) {
        std::vector<int> out;
        for (const auto& team : teams)
            out.push_back(team->id);
        return out;
    }

    league::CEOFriendlyMatchManager& friendlies = league::CEOFriendlyMatchManager::Instance();
};

TEST_F(FriendlyMatchesTest, TheRivalAnswersByRelation) {
    struct Case {
        int amount;
        int draw;  // -1: no draw is made
        bool accepted;
    };
    int team = 2;
    // The cases sit on the borders: 76 accepts and 50 refuses without a draw, while 75 and 51 are
    // settled by one, where 49 accepts and 50 refuses.
    for (const Case& c : {Case{76, -1, true}, Case{75, 49, true}, Case{51, 50, false},
                          Case{50, -1, false}, Case{10, -1, false}}) {
        relate(team, c.amount);
        if (c.draw >= 0) random->pushInt(c.draw);
        auto row = friendlies.sendFriendlyMatchRequest(*DAO::kyn_team_data->getByid(team), 30);
        EXPECT_EQ(row->request_accepted, c.accepted) << c.amount;
        // A scripted draw still queued here would mean that the answer was reached without it.
        EXPECT_EQ(random->pendingInts(), 0u) << c.amount;
        // Asked for day 30, the match is stored at 22:00: 30 + 22/24 = 30.9166667.
        EXPECT_FLOAT_EQ(row->date, 30.9166667f);
        EXPECT_EQ(row->id_rival_team, team);
        EXPECT_EQ(DAO::kyn_friendly_match_data->getByid(row->id), row);
        // A new rival per case keeps an earlier request or relation out of the next answer.
        ++team;
    }
}

TEST_F(FriendlyMatchesTest, ATeamAskedInAWeekIsNotOfferedAgainThatWeek) {
    relate(2, 80);
    relate(3, 60);
    // Relation 50 keeps team 4 out of all the expected lists, with or without a request.
    relate(4, 50);
    // Game day 0 is a Monday: days 7 to 13 are one week, day 13 its Sunday.
    auto refused = std::make_shared<Ckyn_friendly_match_data>();
    refused->id_rival_team = 3;
    refused->date = 9.9166667f;
    DAO::kyn_friendly_match_data->save(refused, true);
    struct Case {
        int day;
        std::vector<int> teams;
    };
    // Day 8 lies before the request of day 9 and is blocked too, so the block does not start at
    // the request. Team 3 is expected back from day 13.
    for (const Case& c : {Case{8, {2}}, Case{12, {2}}, Case{13, {2, 3}}, Case{14, {2, 3}}})
        EXPECT_EQ(ids(friendlies.getAvailableTeamsForDay(c.day)), c.teams) << c.day;
}

TEST_F(FriendlyMatchesTest, FreeDaysRunFromTomorrowToTheSeasonEndWithoutOlderMatchDays) {
    load(tableSection(
        "KYN_Calendar",
        {"id", "league_type", "day_of_week", "week_amount", "starting_week", "first_match_hour"},
        {{"1", "SeasonEnd", "Sunday", "1", "4", "20"},
         {"2", "OstrelLeague", "Wednesday", "1", "0", "20"}}));
    startClockAt(10.5);
    // The season ends on day 41 (11 February); the older match falls on day 16.
    auto days = friendlies.getAvailableFriendlyDays();
    // Days 11 to 40 are 30 days, and leaving out day 16 gives 29. The assertion also ends the test
    // before front() could touch an empty list.
    ASSERT_EQ(days.size(), 29u);
    EXPECT_EQ(days.front(), 11);
    EXPECT_EQ(days.back(), 40);
    EXPECT_EQ(std::count(days.begin(), days.end(), 16), 0);
}

TEST_F(FriendlyMatchesTest, NextFriendlyIsTheEarliestAcceptedUnplayedOne) {
    auto add = [](float date, bool accepted, int winner) {
        auto row = std::make_shared<Ckyn_friendly_match_data>();
        row->date = date;
        row->request_accepted = accepted;
        row->idTeamWinner = winner;
        DAO::kyn_friendly_match_data->save(row, true);
        return row;
    };
    add(5, false, 0);
    // Accepted and earlier than day 9, but its winner marks it as played, so it must be passed
    // over.
    add(6, true, 3);
    auto next = add(9, true, 0);
    add(8, false, 0);
    add(12, true, 0);
    EXPECT_EQ(Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch(), next);
    // The accepted rows of days 6, 9 and 12 count, the played one included.
    EXPECT_EQ(Ckyn_friendly_match_dataDAO::getFriendlyMatches().size(), 3u);
    DAO::kyn_friendly_match_data->clear();
    EXPECT_FALSE(Ckyn_friendly_match_dataDAO::getMyNextFriendlyMatch());
}
