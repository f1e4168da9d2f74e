// The builders of the older competition formats and the removal of a whole competition.

#include <gtest/gtest.h>

#include <map>

#include "data/league/gamer_match_results.h"
#include "data/league/league_fixture.h"
#include "league/kyn_tournament_generator.h"

using namespace DB;

// Builds and removes competitions of the older formats through the shared tournament generator.
// generateMatchesForTournament lays out a bracket of matches without teams,
// assignTeamsForFirstRound puts teams into first-round matches, and getMatchesForLeagueType lists
// matches by type. The cascade test then removes one competition and checks that its neighbour
// keeps its rows. The tables are static, so a test that builds twice has to empty them in between.
class OlderFormatsTest : public LeagueTest {
  protected:
    league::KYNTournamentGenerator& generator = league::KYNTournamentGenerator::Instance();
};

TEST_F(OlderFormatsTest, BracketHalvesEachRoundAndStopsAtTheFinal) {
    for (int weeks : {4, 5}) {
        // Both passes use league 3, so without emptying the tables the second would also count the
        // matches of the first.
        DAO::createEmpty();
        load(tableSection("KYN_Calendar",
                          {"id", "league_type", "day_of_week", "week_amount", "starting_week",
                           "first_match_hour"},
                          {{"1", "CorvelCup", "Tuesday", std::to_string(weeks), "0", "20"}}));
        auto league = addLeague(3, "CorvelCup");
        generator.generateMatchesForTournament(16, *league);
        std::map<int, int> perRound;
        for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(3)) {
            ++perRound[match->round];
            // One sum tests three zeros: the bracket is laid out with neither teams nor a winner
            // in its matches.
            EXPECT_EQ(match->idTeam1 + match->idTeam2 + match->idTeamWinner, 0);
        }
        // Sixteen teams need 8 + 4 + 2 + 1 = 15 matches in four rounds. Four weeks hold exactly
        // that, and a fifth week must not add a round after the final.
        EXPECT_EQ(perRound, (std::map<int, int>{{1, 8}, {2, 4}, {3, 2}, {4, 1}})) << weeks;
    }
}

TEST_F(OlderFormatsTest, TooFewTeamsForTheFirstRoundAssignNothing) {
    auto league = addLeague(3, "CorvelCup");
    for (int i = 0; i < 8; ++i)
        addMatch(3, 0, 0, 10);
    league::KYNTournamentGenerator::TeamList teams;
    // Eight matches need sixteen teams, so fifteen is the closest failing count.
    for (int id = 1; id <= 15; ++id)
        teams.push_back(addTeam(id));
    engine::LogCapture log;
    generator.assignTeamsForFirstRound(*league, teams);
    EXPECT_TRUE(log.containsPart("ERROR CorvelCup   id: 3"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error,
                             "NO HAY SUFICIENTES EQUIPOS PARA ESTA LIGA WTF 15 numero de "
                             "equipos      8  numero de matches"));
    // The shortage is noticed before any team is placed. Filling seven matches and leaving the
    // eighth open would fail here.
    for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(3))
        EXPECT_EQ(match->idTeam1, 0);

    teams.push_back(addTeam(16));
    generator.assignTeamsForFirstRound(*league, teams);
    // The product is zero as soon as one side is missing, so a single check covers both teams.
    for (const auto& match : DAO::kyn_league_match_data->fillByidLeague(3))
        EXPECT_NE(match->idTeam1 * match->idTeam2, 0);
}

TEST_F(OlderFormatsTest, CascadeRemovesMatchesResultsAndStandingsOfOneCompetition) {
    auto gone = addLeague(3, "CorvelCup");
    addLeague(4, "CorvelCup");
    auto match = addMatch(3, 1, 2, 10);
    auto kept = addMatch(4, 1, 2, 10);
    addStanding(3, 1);
    addStanding(4, 1);
    for (int matchId : {match->id, kept->id}) {
        auto result = std::make_shared<Ckyn_gamer_match_result>();
        // A result names its match and not its competition, so the cascade has to reach results
        // through the matches of league 3.
        result->idMatch = matchId;
        DAO::kyn_gamer_match_result->save(result, true);
    }
    Ckyn_league_dataDAO::deleteLeagueCascade(*gone);
    EXPECT_FALSE(DAO::kyn_league_data->getByid(3));
    EXPECT_TRUE(DAO::kyn_league_match_data->fillByidLeague(3).empty());
    EXPECT_TRUE(DAO::kyn_gamer_match_result->fillByidMatch(match->id).empty());
    EXPECT_TRUE(DAO::kyn_league_team->fillByidLeague(3).empty());
    // Both leagues have the same teams, so a removal by team instead of by competition would take
    // these rows too.
    EXPECT_EQ(DAO::kyn_gamer_match_result->fillByidMatch(kept->id).size(), 1u);
    EXPECT_EQ(DAO::kyn_league_team->fillByidLeague(4).size(), 1u);
}

TEST_F(OlderFormatsTest, MatchesOfATypeByDateFromTheLatestEditionOrAll) {
    addLeague(3, "CorvelCup", 1);
    addLeague(4, "CorvelCup", 2);
    addLeague(5, "LeagueGold", 2);
    auto old = addMatch(3, 1, 2, 5);
    // The later match is added first, so the expected order can only come from sorting by date.
    auto late = addMatch(4, 1, 2, 30);
    auto early = addMatch(4, 1, 2, 20);
    // The earliest match of the test belongs to another type and must not turn up in either list.
    addMatch(5, 1, 2, 1);
    using Matches = std::vector<Ckyn_league_match_dataPtr>;
    // The vectors compare pointers, so the generator has to return the very rows held by the table
    // and not copies.
    EXPECT_EQ(generator.getMatchesForLeagueType(DB::KYNLeagueType::CorvelCup, true),
              (Matches{early, late}));
    EXPECT_EQ(generator.getMatchesForLeagueType(DB::KYNLeagueType::CorvelCup, false),
              (Matches{old, early, late}));
    // A type without any league gives an empty list, even when all editions are asked for.
    EXPECT_TRUE(generator.getMatchesForLeagueType(DB::KYNLeagueType::HalvrenLeague, false).empty());
}
