// A season played out on the 72-team world: finished leagues, standings points, the club's
// season end after its own last match, the division changes and the weekly ranking.

#include <gtest/gtest.h>

#include <map>

#include "data/club/season_history.h"
#include "league/kyn_team_inscriber.h"
#include "league/module_kyn_manager.h"
#include "season_fixture.h"

using namespace DB;

class SeasonPlayTest : public SeasonTest {
  protected:
    static constexpr int kClub = 30;  // sixth of the Gold division by natural ranking

    void SetUp() override {
        SeasonTest::SetUp();
        clock = startClockAt(10.4);
        buildWorld(kClub);
        engine::Random::seed(11);
        generator.generateLeagues();
    }

    static std::map<std::string, int> teamsPerDivision() {
        std::map<std::string, int> count;
        for (const auto& team : *DAO::kyn_team_data->fill())
            ++count[team->current_division.str()];
        return count;
    }

    // Sets the standings of a division: the team ids in the order of their points.
    static void setStandings(const std::string& division, const std::vector<int>& order) {
        auto league = leagueOf(division);
        for (size_t i = 0; i < order.size(); ++i)
            standing(league->id, order[i])->ranking_score = 1000 - static_cast<int>(i);
    }
};

TEST_F(SeasonPlayTest, ASeasonPlaysOutAndEveryStandingsScoreIsItsWinsAndDefeats) {
    league_world::playSeason(*clock);
    for (const auto& league : DAO::kyn_league_data->fillByedition(1)) {
        EXPECT_TRUE(league->finished) << league->type.str();
        for (const auto& row : DAO::kyn_league_team->fillByidLeague(league->id)) {
            EXPECT_EQ(row->games_played, 22);
            EXPECT_EQ(row->wins + row->defeats, 22);
            EXPECT_EQ(row->ranking_score, row->wins * 30 + row->defeats * 5);
        }
    }
    ASSERT_FALSE(season->pending.empty());
    EXPECT_EQ(season->pending.back(), league::CEOPendingSpecialState::LeagueEnd);
    auto record = DAO::Ceo_Season_History_Ceo->getByseason(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->matches, 22);
    EXPECT_EQ(record->ended, 1);
    // One end-of-league award per finished division.
    int awards = 0;
    for (const auto& award : season->memberAwards)
        if (award.find("champions") != std::string::npos) ++awards;
    EXPECT_EQ(awards, 6);

    league::KYNTeamInscriber::changeTeamsDivision();
    for (const auto& [division, teams] : teamsPerDivision())
        EXPECT_EQ(teams, 12) << division;

    generator.processWeekRankingExp();
    generator.processWeekRankingExp();
    for (const auto& team : *DAO::kyn_team_data->fill())
        EXPECT_EQ(team->ranking_increment, 0);
}

TEST_F(SeasonPlayTest, AMissedLastMatchEndsTheSeasonAfterEveryDivision) {
    // The club plays every day but the last; the night after it, its match is overdue.
    while (auto mine = Ckyn_league_dataDAO::getMyNextMatch()) {
        if (mine->round == 22) break;
        setNow(mine->date + 1.0 / 24);
        generator.resolveMatches();
        generator.resolveAIMatch(mine, false);
    }
    auto last = Ckyn_league_dataDAO::getMyNextMatch();
    ASSERT_TRUE(last);
    setNow(last->date + 0.5);
    league::Module_KYNManager::checkMatchesNegativeTime();
    EXPECT_EQ(last->idTeamWinner, kClub);
    for (const auto& league : DAO::kyn_league_data->fillByedition(1))
        EXPECT_TRUE(league->finished) << league->type.str();
    ASSERT_FALSE(season->pending.empty());
    EXPECT_EQ(season->pending.front(), league::CEOPendingSpecialState::LeagueEnd);
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->getByseason(1)->matches, 22);
}

TEST_F(SeasonPlayTest, TheClubsSeasonEndsOnlyAfterItsOwnLastMatch) {
    // Play up to the last match day, then stop before the club's match of that day.
    auto mine = [] { return Ckyn_league_dataDAO::getMyNextMatch(); };
    while (mine() && mine()->round < 22) {
        auto next = league_world::earliestUndecided();
        setNow(next->date + 1.0 / 24);
        generator.resolveMatches();
        while (mine() && mine()->date <= clock->GetTime() && mine()->round < 22)
            generator.resolveAIMatch(mine(), false);
    }
    auto last = mine();
    ASSERT_TRUE(last);
    setNow(last->date + 1.0 / 24);
    int clubGamesWhenJudged = -1;
    season->objectiveMet = [&] {
        clubGamesWhenJudged = standing(leagueOf("LeagueGold")->id, kClub)->games_played;
        return true;
    };
    generator.resolveMatches();

    // Every other division has finished; the club's match is still to play.
    int finished = 0;
    for (const auto& league : DAO::kyn_league_data->fillByedition(1))
        finished += league->finished ? 1 : 0;
    EXPECT_EQ(finished, 5);
    EXPECT_TRUE(season->pending.empty());
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->getByseason(1)->ended, 0);

    generator.resolveAIMatch(last, false);
    EXPECT_NE(last->idTeamWinner, 0);
    EXPECT_TRUE(leagueOf("LeagueGold")->finished);
    EXPECT_EQ(season->pending, std::vector<league::CEOPendingSpecialState>{
                                   league::CEOPendingSpecialState::LeagueEnd});
    auto record = DAO::Ceo_Season_History_Ceo->getByseason(1);
    EXPECT_EQ(record->ended, 1);
    EXPECT_EQ(record->objective_completed, 1);
    EXPECT_EQ(clubGamesWhenJudged, 22);
}

TEST_F(SeasonPlayTest, DivisionChangesMoveThreeUpAndThreeDown) {
    // Gold (ids 25 to 36) ranked by id, the club (30) first.
    setStandings("LeagueGold", {30, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36});
    setStandings("LeagueSilver", {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24});
    setStandings("LeagueBronze", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    setStandings("LeagueDiamond", {49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60});
    setStandings("LeagueChallenger", {61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72});
    setStandings("LeaguePlatinum", {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48});

    struct Case {
        bool fame;
        int movedUp;  // the Gold team that goes up in the club's place, or the club
        std::vector<std::string> awards;
    };
    for (const Case& c : {Case{true, 30, {"promotion", "championship"}}, Case{false, 27, {}}}) {
        SCOPED_TRACE(c.fame ? "with the fame to promote" : "without it");
        for (const auto& team : *DAO::kyn_team_data->fill())
            team->current_division = DbString(
                league_world::divisionNames()[static_cast<size_t>((team->id.get() - 1) / 12)]);
        season->ceoAwards.clear();
        club->fameOkToPromote = c.fame;
        league::KYNTeamInscriber::changeTeamsDivision();
        auto division = [](int id) {
            return DAO::kyn_team_data->getByid(id)->current_division.str();
        };
        EXPECT_EQ(division(c.movedUp), "LeaguePlatinum");
        EXPECT_EQ(division(c.fame ? 27 : 30), "LeagueGold");
        EXPECT_EQ(division(34), "LeagueSilver");
        EXPECT_EQ(division(1), "LeagueSilver");   // Bronze's first
        EXPECT_EQ(division(4), "LeagueBronze");   // Bronze keeps 4 to 12
        EXPECT_EQ(division(22), "LeagueBronze");  // Silver's tenth
        EXPECT_EQ(division(61), "LeagueChallenger");
        EXPECT_EQ(division(49), "LeagueChallenger");  // Diamond's first
        EXPECT_EQ(division(70), "LeagueDiamond");
        EXPECT_EQ(season->ceoAwards, c.awards);
        for (const auto& [name, teams] : teamsPerDivision())
            EXPECT_EQ(teams, 12) << name;
    }
}

TEST_F(SeasonPlayTest, DivisionChangesThatWouldUnbalanceTheDivisionsAreRefused) {
    // Silver's league lost a team: its three relegations would leave Bronze with 12 but Silver
    // with 11 once a twelfth team is missing from its standings.
    auto silver = leagueOf("LeagueSilver");
    DAO::kyn_league_team->Delete(standing(silver->id, 24));
    engine::LogCapture log;
    league::KYNTeamInscriber::changeTeamsDivision();
    EXPECT_TRUE(log.containsPart("no team changes division"));
    for (int id = 1; id <= 72; ++id)
        EXPECT_EQ(DAO::kyn_team_data->getByid(id)->current_division.str(),
                  league_world::divisionNames()[static_cast<size_t>((id - 1) / 12)]);
    EXPECT_TRUE(season->ceoAwards.empty());
}

TEST_F(SeasonPlayTest, WeeklyRankingCountsPlacesGainedSinceTheLastRun) {
    // First run: the previous order is the order of ids.
    auto team = [](int id) { return DAO::kyn_team_data->getByid(id); };
    team(5)->ranking_exp = 100;
    team(6)->ranking_exp = 50;
    team(7)->ranking_exp = 40;
    generator.processWeekRankingExp();
    EXPECT_EQ(team(5)->ranking_increment, 4);
    EXPECT_EQ(team(1)->ranking_increment, -3);
    EXPECT_EQ(team(8)->ranking_increment, 0);
    EXPECT_EQ(team(5)->previous_ranking_exp, 100);
    EXPECT_EQ(DAO::kyn_team_data->fill()->front()->id.get(), 5);

    // Team 7 passes team 6, right ahead of it.
    team(7)->ranking_exp = 60;
    generator.processWeekRankingExp();
    EXPECT_EQ(team(7)->ranking_increment, 1);
    EXPECT_EQ(team(6)->ranking_increment, -1);

    // Starters of a region by their own experience.
    auto gamer = DAO::kyn_profile->getByid(league_world::gamerId(8, 3));
    gamer->ranking_exp = 50;
    generator.processWeekRankingExp();
    EXPECT_GT(gamer->ranking_increment, 0);

    generator.processWeekRankingExp();
    for (const auto& row : *DAO::kyn_team_data->fill())
        EXPECT_EQ(row->ranking_increment, 0);
    for (const auto& row : *DAO::kyn_profile->fill())
        EXPECT_EQ(row->ranking_increment, 0);
}
