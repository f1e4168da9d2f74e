// Match queries: the club's next and last match, due computer matches, the month window and
// the round text.

#include <gtest/gtest.h>

#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/tables.h"
#include "league_fixture.h"

using core::CurrentGameType;
using core::GameDate;
using core::GameType;
using core::ScheduleManager;

using namespace DB;

// The club is team 1 and the clock stands at day 10, so match dates below 10 are past and dates
// above it are still to come.
class FixtureQueriesTest : public LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"1", "Club"}}));
        club->teamId = 1;
        clock = startClockAt(10);
    }
    void setNow(double days) { clock->setCurrentDate(GameDate::startDate().addDays(days)); }
    ScheduleManager* clock = nullptr;
};

TEST_F(FixtureQueriesTest, NextMatchPutsOverdueUndecidedMatchesFirst) {
    // Has the earliest date of all, yet its winner keeps it out of the next-match query.
    addMatch(1, 1, 2, 5, 2);  // decided
    auto later = addMatch(1, 3, 1, 12);
    // Stored after the day 12 match but returned before it, so the date decides and not the
    // storage order.
    auto overdue = addMatch(1, 1, 4, 8);
    EXPECT_EQ(Ckyn_league_dataDAO::getMyNextMatch(), overdue);
    EXPECT_EQ(Ckyn_league_dataDAO::getMyNextMatchRivalId(), 4);
    // The table holds this same object, so setting the winner here is enough to take the match out
    // of the query.
    overdue->idTeamWinner = 1;
    EXPECT_EQ(Ckyn_league_dataDAO::getMyNextMatch(), later);
    EXPECT_EQ(Ckyn_league_dataDAO::getMyNextMatchRivalId(), 3);
    later->idTeamWinner = 3;
    // With every club match decided there is no rival, and the id is -1 instead of 0, which marks
    // an empty team slot.
    EXPECT_EQ(Ckyn_league_dataDAO::getMyNextMatchRivalId(), -1);
}

TEST_F(FixtureQueriesTest, ComputerMatchesDueNowAndNext) {
    auto league = addLeague(1);
    auto dueNow = addMatch(1, 2, 3, 10);
    addMatch(1, 1, 2, 9);  // the club's
    auto ahead = addMatch(1, 4, 5, 11);
    EXPECT_EQ(Ckyn_league_dataDAO::getCurrentIAMatches(*league),
              (Ckyn_league_dataDAO::MatchList{dueNow}));
    EXPECT_EQ(Ckyn_league_dataDAO::getNextIAMatch(), dueNow);
    // The rows stay the same; only the game mode changes, and the list grows from one match to
    // two.
    CurrentGameType::set(GameType::HISTORY);
    EXPECT_EQ(Ckyn_league_dataDAO::getCurrentIAMatches(*league).size(), 2u);
    // The club's own match is still undecided, so the null result also shows that it is not
    // counted as a computer match.
    dueNow->idTeamWinner = 2;
    ahead->idTeamWinner = 4;
    engine::LogCapture log;
    EXPECT_FALSE(Ckyn_league_dataDAO::getNextIAMatch());
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, "NO HAY MAS PARTIDOS SEÑORIA"));
}

// The window is half open: from day 20 for 30 days takes 20 and 49.99 but not 50. The result comes
// back in date order, although the day 20 match is stored last.
TEST_F(FixtureQueriesTest, MonthWindowTakesTheLastInstantBeforeItsEnd) {
    addLeague(1);
    // This standing is what makes league 1 one of the club's own, so its empty 0 against 0 slot
    // counts and that of league 2 does not.
    addStanding(1, 1);
    auto inside = addMatch(1, 1, 2, 20 + 29.99f);
    addMatch(1, 2, 1, 20 + 30);
    auto slot = addMatch(1, 0, 0, 25);
    addMatch(2, 0, 0, 25);  // a slot of a competition the club does not play
    auto first = addMatch(1, 3, 1, 20);
    auto window =
        Ckyn_league_dataDAO::getMonthlyMatchesFromMyLeagues(GameDate::startDate().addDays(20), 30);
    EXPECT_EQ(window, (Ckyn_league_dataDAO::MatchList{first, slot, inside}));
}

TEST_F(FixtureQueriesTest, RoundTextNamesTheFirstAndLastUndecidedRounds) {
    setTexts(
        {{"_ui_ceo_current_round", "[current]/[last]"}, {"_ui_ceo_all_rounds_played", "done"}});
    EXPECT_EQ(Ckyn_league_dataDAO::getCurrentRoundText(DB::KYNLeagueType::LeagueGold), "");
    addLeague(1);
    // Rounds are stored from 11 down to 4 so that storage order cannot give the answer. Round 4 is
    // decided, which leaves 5 as the first open round and 11 as the last.
    for (int round = 11; round >= 4; --round)
        addMatch(1, 2, 3, static_cast<float>(round), round == 4 ? 2 : 0, round);
    EXPECT_EQ(Ckyn_league_dataDAO::getCurrentRoundText(DB::KYNLeagueType::LeagueGold), "5/11");
    for (const auto& match : *DAO::kyn_league_match_data->fill())
        match->idTeamWinner = 2;
    EXPECT_EQ(Ckyn_league_dataDAO::getCurrentRoundText(DB::KYNLeagueType::LeagueGold), "done");
}

TEST_F(FixtureQueriesTest, LastPlayedMatchBeforeTheLeaguesOpenIsAWarmUp) {
    addLeague(1);
    auto warmUp = addMatch(-1, 1, 2, 3, 1);
    auto league = addMatch(1, 1, 2, 6, 2);
    // While the leagues are locked, the day 3 warm-up wins over the later day 6 league match;
    // unlocking them reverses the answer.
    club->storyState = true;
    EXPECT_EQ(Ckyn_league_dataDAO::getMyLastPlayedMatch(), warmUp);
    club->leaguesUnlocked = true;
    EXPECT_EQ(Ckyn_league_dataDAO::getMyLastPlayedMatch(), league);
    // Without a next match the club goes home.
    EXPECT_TRUE(Ckyn_league_dataDAO::hasToGoHome());
    addMatch(1, 1, 3, 12);
    sheet("ceo_current_competition")->Value = 1;
    EXPECT_FALSE(Ckyn_league_dataDAO::hasToGoHome());
}
