// The standings order, the end-of-season fame rule, places, zones, records and the teams of a
// competition.

#include <gtest/gtest.h>

#include "data/league/competitions.h"
#include "data/league/tables.h"
#include "data/league/teams.h"
#include "league_fixture.h"
#include "match/kyn_next_match_info.h"

using core::CurrentGameType;
using core::GameType;

using namespace DB;

// Tests build small leagues row by row and compare the ids that the ranking, place, zone and
// reward queries return. fillLeague makes place and team id the same number, so an expected order
// can be read directly as ids. endSeason asks for the ranking with the fame rule applied, which
// depends on the fixture's club object as well as on the table. The game mode is global state, and
// the ranking and initiative queries change their answers with it.
class StandingsTest : public LeagueTest {
  protected:
    // Teams 1..n in league 1 with points n..1, so that team 1 leads.
    void fillLeague(int teams) {
        addLeague(1);
        for (int id = 1; id <= teams; ++id) {
            addTeam(id);
            // Points are 99 for team 1, 98 for team 2 and so on. No two teams tie, so the tie
            // rules never affect a league filled this way.
            addStanding(1, id, 100 - id);
        }
    }

    std::vector<int> endSeason() {
        return teamIds(Ckyn_team_dataDAO::getTeamsRankingInLeagueEndSeason(
            1, DB::KYNConferences::Global, DB::KYNLeagueType::LeagueGold, 1));
    }
};

TEST_F(StandingsTest, ClubModesOrderByPointsThenRoundDifferenceThenTeamId) {
    addLeague(1);
    // Teams 7, 5 and 3 tie on 12 points. Team 3 leads them with a difference of 9 - 3 = 6; teams 7
    // and 5 both have 4, so the lower id goes first even though team 7 won more rounds. Team 9
    // stays on top with -9, because points come first.
    addStanding(1, 7, 12, 8, 4);
    addStanding(1, 5, 12, 6, 2);
    addStanding(1, 3, 12, 9, 3);
    addStanding(1, 9, 15, 0, 9);
    EXPECT_EQ(teamIds(Ckyn_team_dataDAO::getTeamsRankingInLeague(1, DB::KYNConferences::Global,
                                                                 DB::KYNLeagueType::LeagueGold, 1)),
              (std::vector<int>{9, 3, 5, 7}));

    // In this mode just the size and the leader are checked, since the order among the three tied
    // teams is not part of the expectation.
    CurrentGameType::set(GameType::HISTORY);
    auto plain = teamIds(Ckyn_team_dataDAO::getTeamsRankingInLeague(
        1, DB::KYNConferences::Global, DB::KYNLeagueType::LeagueGold, 1));
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain.front(), 9);

    EXPECT_TRUE(Ckyn_team_dataDAO::getTeamsRankingInLeague(1, DB::KYNConferences::Global,
                                                           DB::KYNLeagueType::LeagueSilver, 1)
                    .empty());
}

TEST_F(StandingsTest, ClubWithoutFameInTheFirstThreeMovesToIndexThree) {
    fillLeague(6);
    struct Case {
        // The rule needs both conditions: a place among the first three and no fame. Club 2
        // without fame gives 1, 3, 4, 2: teams 3 and 4 move up and the club lands at index 3. Club
        // 4 is already outside the first three, and club 99 has no row, so neither changes the
        // order.
        int club;
        bool fame;
        std::vector<int> order;
    } cases[] = {
        {2, false, {1, 3, 4, 2, 5, 6}}, {1, false, {2, 3, 4, 1, 5, 6}},
        {3, true, {1, 2, 3, 4, 5, 6}},  {4, false, {1, 2, 3, 4, 5, 6}},
        {5, true, {1, 2, 3, 4, 5, 6}},  {99, false, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        club->teamId = c.club;
        club->fameOkToPromote = c.fame;
        EXPECT_EQ(endSeason(), c.order) << "club " << c.club;
    }
}

TEST_F(StandingsTest, SmallCompetitionPutsTheClubLastWithoutFame) {
    fillLeague(3);
    club->teamId = 1;
    // Index 3 does not exist among three teams, so the move stops at the end of the list.
    EXPECT_EQ(endSeason(), (std::vector<int>{2, 3, 1}));
}

TEST_F(StandingsTest, ZonesUseIntegerThirds) {
    fillLeague(12);
    auto league = DAO::kyn_league_data->getByid(1);
    auto zone = [&](int team) {
        return Ckyn_league_dataDAO::getTablePositionInLeague(*league, *addTeam(team));
    };
    // Twelve teams make thirds of 12 / 3 = 4: places 1 to 4 are top, 5 to 8 middle and 9 to 12
    // bottom. Team 50 has no standing and is reported as top, so this answer alone does not prove
    // that a team plays in the league.
    EXPECT_EQ(zone(4), DB::LeagueTablePosition::TopTable);
    EXPECT_EQ(zone(5), DB::LeagueTablePosition::MidTable);
    EXPECT_EQ(zone(8), DB::LeagueTablePosition::MidTable);
    EXPECT_EQ(zone(9), DB::LeagueTablePosition::BottomTable);
    EXPECT_EQ(zone(12), DB::LeagueTablePosition::BottomTable);
    EXPECT_EQ(zone(50), DB::LeagueTablePosition::TopTable);
}

TEST_F(StandingsTest, DivisionNumberCountsFromTheTop) {
    // Names are matched with their case. The lower-case spelling is not recognised and gets 6, the
    // same number as Bronze.
    const std::pair<const char*, int> cases[] = {
        {"LeagueChallenger", 1}, {"LeagueDiamond", 2}, {"LeaguePlatinum", 3},  {"LeagueGold", 4},
        {"LeagueSilver", 5},     {"LeagueBronze", 6},  {"leaguechallenger", 6}};
    for (const auto& [division, number] : cases)
        EXPECT_EQ(Ckyn_team_dataDAO::GetDivision(*addTeam(1, division)), number) << division;
}

TEST_F(StandingsTest, PlacesAndRecordsOfThisSeasonsDivisionLeague) {
    fillLeague(3);
    addTeam(20, "LeagueSilver");
    EXPECT_EQ(Ckyn_league_dataDAO::findTeamPositionInLeague(2), 2);
    EXPECT_EQ(Ckyn_league_dataDAO::getTeamScoreInLeague(2), 98);
    // No Silver league this season: not found; the HUD's place reads 1, the counters 0.
    EXPECT_EQ(Ckyn_league_dataDAO::findTeamPositionInLeague(20), std::nullopt);
    EXPECT_EQ(Ckyn_league_dataDAO::getTeamPositionInLeague(20), 1);
    EXPECT_EQ(Ckyn_league_dataDAO::getTeamWinsInLeague(20), 0);
    EXPECT_EQ(Ckyn_league_dataDAO::findTeamPositionInLeague(404), std::nullopt);

    addLeague(2, "LeagueGold", 2);
    addLeague(3, "LeagueGold", 2);
    // Three Gold leagues are stored by now, and the size of 2 shows that they are not all counted.
    EXPECT_EQ(Ckyn_league_dataDAO::getLastLeaguesByType(DB::KYNLeagueType::LeagueGold).size(), 2u);
}

TEST_F(StandingsTest, PromoteAndDemoteStopAtTheEndsOfTheLadder) {
    addLeague(1, "LeagueBronze");
    addLeague(2, "LeagueSilver");
    addLeague(3, "LeagueChallenger");
    EXPECT_EQ(Ckyn_league_dataDAO::GetPromoteLeague(DB::KYNLeagueType::LeagueBronze)->id, 2);
    EXPECT_EQ(Ckyn_league_dataDAO::GetDemoteLeague(DB::KYNLeagueType::LeagueSilver)->id, 1);
    // The capture must exist before the two failing lookups, as it is what their error messages
    // are read from. Both ends of the ladder return null, so a caller has to test the result
    // before using it.
    engine::LogCapture log;
    EXPECT_FALSE(Ckyn_league_dataDAO::GetPromoteLeague(DB::KYNLeagueType::LeagueChallenger));
    EXPECT_FALSE(Ckyn_league_dataDAO::GetDemoteLeague(DB::KYNLeagueType::LeagueBronze));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GetPromoteLeague es null"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "GetDemoteLeague es null"));
}

TEST_F(StandingsTest, PositionLiteralUsesTwoDigitOrdinals) {
    setTexts({{"_league_position", "<[position]>"},
              {"_league_pos_01", "first"},
              {"_league_pos_12", "twelfth"}});
    fillLeague(13);
    auto league = DAO::kyn_league_data->getByid(1);
    EXPECT_EQ(Ckyn_league_teamDAO::GetPositionLiteral(*league, *addTeam(1)), "<first>");
    EXPECT_EQ(Ckyn_league_teamDAO::GetPositionLiteral(*league, *addTeam(12)), "<twelfth>");
    // Place 13 has no text, so the placeholder becomes empty while the surrounding text stays.
    EXPECT_EQ(Ckyn_league_teamDAO::GetPositionLiteral(*league, *addTeam(13)), "<>");
}

TEST_F(StandingsTest, ClubRewardAndTeamsInStandingsOrder) {
    fillLeague(4);
    load(tableSection("KYN_League_Rewards", {"id", "type", "cash", "min_pos", "max_pos"},
                      {{"1", "LeagueGold", "100", "1", "1"}, {"2", "LeagueGold", "50", "2", "3"}}));
    club->teamId = 2;
    // The club is second, which falls into the band from 2 to 3 and pays 50. Both ends of a band
    // are inclusive.
    EXPECT_EQ(Ckyn_league_dataDAO::getMyRewardInLeague(*DAO::kyn_league_data->getByid(1)), 50);

    auto ids = [](const Ckyn_team_dataDAO::List& teams) {
        std::vector<int> out;
        for (const auto& team : teams)
            out.push_back(team->id.get());
        return out;
    };
    // The second argument limits the list: 0 gives none, -1 gives the whole league, and a limit
    // above the number of teams, such as 40, is harmless.
    EXPECT_TRUE(Ckyn_team_dataDAO::getTeamDataInLeague(1, 0).empty());
    EXPECT_EQ(ids(Ckyn_team_dataDAO::getTeamDataInLeague(1, 2)), (std::vector<int>{1, 2}));
    EXPECT_EQ(ids(Ckyn_team_dataDAO::getTeamDataInLeague(1, -1)).size(), 4u);
    EXPECT_EQ(ids(Ckyn_team_dataDAO::getTeamDataInLeague(1, 40)).size(), 4u);
}

TEST_F(StandingsTest, FamilySearchTakesTheLatestStageWithAPlace) {
    club->teamId = 1;
    addTeam(1);
    EXPECT_FALSE(
        Ckyn_league_dataDAO::getMyPositionInLeageFamily(DB::KYNLeagueType::LeagueGold).league);

    auto group = addLeague(1, "HalvrenGroup");
    group->conference = DbString("Cont_Europe");
    addStanding(1, 2, 9);
    addStanding(1, 1, 3);
    auto league = addLeague(2, "HalvrenLeague");
    league->conference = DbString("Cont_America");
    addStanding(2, 1, 9);
    addLeague(3, "HalvrenPlayoff");  // the club has no row here

    // A club of a European region searches Global and Cont_Europe only.
    auto found = Ckyn_league_dataDAO::getMyPositionInLeageFamily(DB::KYNLeagueType::HalvrenPlayoff);
    // League 2 is skipped for its conference and league 3 because the club has no row there. That
    // leaves the group, where 3 points against 9 make the club second.
    EXPECT_EQ(found.league, group);
    EXPECT_EQ(found.myPosition, 2);
    club->conference = DB::KYNConferences::america;
    // The type names the family, not the stage: asking for the group returns the club's place in
    // HalvrenLeague, the one stored for its new conference.
    found = Ckyn_league_dataDAO::getMyPositionInLeageFamily(DB::KYNLeagueType::HalvrenGroup);
    EXPECT_EQ(found.league, league);
    EXPECT_EQ(found.myPosition, 1);
}

TEST_F(StandingsTest, InitiativeOfTheClubOutsideItsMatchElseOfTheRival) {
    club->teamId = 1;
    club->clubIniciative = 40;
    // The rival's, from the next-match row of the match engine.
    match::KYNNextMatchInfo::Instance();
    // nextMatchInfo is static and keeps this row until it is replaced, so a test that reads the
    // rival's initiative should set its own.
    match::KYNNextMatchInfo::nextMatchInfo = std::make_shared<CCeo_Next_Match_Info>();
    match::KYNNextMatchInfo::nextMatchInfo->rival_iniciative = 25;
    EXPECT_EQ(Ckyn_team_dataDAO::getIniciative(*addTeam(1)), 40);
    EXPECT_EQ(Ckyn_team_dataDAO::getIniciative(*addTeam(2)), 25);
    CurrentGameType::set(GameType::CEO_MATCH);
    // During the match even the club's own team reads 25 from the match row, no longer the 40 of
    // the club object.
    EXPECT_EQ(Ckyn_team_dataDAO::getIniciative(*addTeam(1)), 25);
}
