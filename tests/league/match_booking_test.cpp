// Deciding and booking single matches: Elo, computer match weights, the bookings of computer
// and club matches, warm-ups, the knock-out advance, invented figures and overdue club matches.

#include <gtest/gtest.h>

#include "data/club/season_history.h"
#include "data/club/sponsor_state.h"
#include "league/kyn_team_manager.h"
#include "league/module_kyn_manager.h"
#include "season_fixture.h"

using namespace DB;

class MatchBookingTest : public SeasonTest {
  protected:
    void SetUp() override {
        SeasonTest::SetUp();
        clock = startClockAt(20);
        buildWorld(0);
    }

    // The league points of every gamer of a team.
    static void setPoints(int team, int points) {
        for (int lane = 1; lane <= 5; ++lane)
            DAO::kyn_profile->getByid(league_world::gamerId(team, lane))->league_points = points;
    }
    // Reads lane 1 only, which speaks for the team as long as its gamers share the same points, as
    // they do after setPoints.
    static int points(int team) {
        return DAO::kyn_profile->getByid(league_world::gamerId(team, 1))->league_points;
    }
    static Ckyn_profilePtr profile(int team, int lane) {
        return DAO::kyn_profile->getByid(league_world::gamerId(team, lane));
    }

    // A Gold league with standings rows for teams 25 and 26 and one undecided match.
    Ckyn_league_match_dataPtr goldMatch(int team1 = 25, int team2 = 26) {
        addLeague(1);
        addStanding(1, team1);
        addStanding(1, team2);
        // Without this open match on day 30, booking the returned one would finish the league and
        // add cups and awards to the figures under test.
        addMatch(1, team1, team2, 30);  // keeps the league unfinished
        return addMatch(1, team1, team2, 19);
    }

    league::KYNTeamManager& teams = league::KYNTeamManager::Instance();
};

// The changes fit 100 x (result - expected), with expected = 1 / (1 + 10^((rival - own) / 500)),
// cut towards zero. For 500 against 1000 expected is 1/11, so a win gives 90.9, kept as 90, and a
// loss -9.09, kept as -9.
TEST_F(MatchBookingTest, EloChangeFollowsTheExpectedScoreAndNeverGoesBelowZero) {
    struct Case {
        int own, rival;
        bool won;
        int change;
    };
    for (const Case& c : {Case{1000, 1000, true, 50}, Case{1000, 1000, false, -50},
                          Case{500, 1000, true, 90}, Case{500, 1000, false, -9}}) {
        setPoints(25, c.own);
        setPoints(26, c.rival);
        Ckyn_league_match_data match;
        match.idTeam1 = 25;
        match.idTeam2 = 26;
        match.idTeamWinner = c.won ? 25 : 26;
        EXPECT_EQ(teams.calculateEloChangeAmount(match, DAO::kyn_team_data->getByid(25).get()),
                  c.change)
            << c.own << " against " << c.rival;
    }
    setPoints(25, 20);
    setPoints(26, 20);
    Ckyn_league_match_data match;
    match.idTeam1 = 25;
    match.idTeam2 = 26;
    match.idTeamWinner = 26;
    teams.applyEloMatch(match);
    // Equal teams move by 50, but the loser has only 20 to give and stops at 0, while the winner
    // still gains the full 50. Points are therefore not conserved.
    EXPECT_EQ(points(25), 0);
    EXPECT_EQ(points(26), 70);
}

TEST_F(MatchBookingTest, ComputerMatchWeightsFavourTheBetterRankingAndLevel) {
    auto team1 = DAO::kyn_team_data->getByid(25);
    auto team2 = DAO::kyn_team_data->getByid(26);
    team1->natural_ranking = 1;
    team2->natural_ranking = 12;
    // Equal levels leave the natural ranking as the only difference between the two weights;
    // ranking 1 is the best.
    team1->calculated_avg = team2->calculated_avg = 50;
    EXPECT_NEAR(league::KYNTournamentGenerator::getAIMatchWeight(*team1, *team2), 188.77, 0.01);
    EXPECT_NEAR(league::KYNTournamentGenerator::getAIMatchWeight(*team2, *team1), 52.97, 0.01);

    auto match = goldMatch();
    // The queue follows the generator's own order: an integer, the float that is compared with
    // team 1's weight, then the loser's score. 188.76 and 188.78 lie just on either side of
    // 188.77.
    random->pushInt(1);          // a
    random->pushFloat(188.76f);  // x below w1: team 1 wins
    random->pushInt(1);          // the loser's score
    generator.resolveAIMatch(match, true);
    EXPECT_EQ(match->idTeamWinner, 25);
    EXPECT_EQ(match->scoreTeam1, 2);
    EXPECT_EQ(match->scoreTeam2, 1);

    auto second = addMatch(1, 25, 26, 19);
    random->pushInt(0);
    random->pushFloat(188.78f);  // above w1: team 2 wins
    generator.resolveAIMatch(second, true);
    EXPECT_EQ(second->idTeamWinner, 26);
    EXPECT_EQ(second->scoreTeam2, 2);
}

TEST_F(MatchBookingTest, ComputerMatchBooksStandingsTeamsAndStartersButNoClubRecord) {
    // The club is neither of the two teams, so the booking must treat this as a computer match.
    club->teamId = 1;
    auto match = goldMatch();
    match->idTeamWinner = 26;
    match->scoreTeam1 = 1;
    match->scoreTeam2 = 2;
    generator.processEndMatch(match);

    auto winner = standing(1, 26);
    auto loser = standing(1, 25);
    // The standings take the team experience of the content rows, 30 for a win and 5 for a defeat,
    // and the rounds come from the 1 to 2 score.
    EXPECT_EQ(winner->ranking_score, 30);
    EXPECT_EQ(loser->ranking_score, 5);
    EXPECT_EQ(winner->rounds_win, 2);
    EXPECT_EQ(winner->rounds_lose, 1);
    EXPECT_EQ(loser->rounds_win, 1);
    EXPECT_EQ(winner->wins, 1);
    EXPECT_EQ(loser->defeats, 1);
    EXPECT_EQ(winner->games_played, 1);
    EXPECT_EQ(DAO::kyn_team_data->getByid(26)->ranking_exp, 30);
    EXPECT_EQ(DAO::kyn_team_data->getByid(25)->games_played, 1);
    // Player experience of the result plus the invented figures: at least 20 - 3 deaths.
    EXPECT_GE(profile(26, 1)->ranking_exp, 17);
    EXPECT_EQ(profile(26, 1)->stats_total_plays, 1);
    EXPECT_EQ(profile(26, 1)->stats_total_plays_wins, 1);
    EXPECT_EQ(profile(25, 1)->stats_total_plays_Loss, 1);
    EXPECT_FALSE(DAO::kyn_league_data->getByid(1)->finished);
    // The club did not play, so no season record, award or hype payment may appear.
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->count(), 0u);
    EXPECT_TRUE(season->ceoAwards.empty());
    EXPECT_EQ(season->hypePayments, 0);
}

TEST_F(MatchBookingTest, ClubMatchWonAsTeamTwoBooksTheClubsRecordsOnly) {
    // The club plays as team 2, which catches code that takes the club for the first team.
    club->teamId = 26;
    auto sponsor = std::make_shared<CCeo_Sponsor_State>();
    sponsor->active = 1;
    DAO::Ceo_Sponsor_State->save(sponsor, true);
    auto match = goldMatch();
    random->pushInt(1);  // a: the club as team 2 wins
    generator.TEST__winMyAIMatch(match);
    EXPECT_EQ(match->idTeamWinner, 26);
    EXPECT_EQ(match->scoreTeam2, 2);

    auto record = DAO::Ceo_Season_History_Ceo->getByseason(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->matches, 1);
    EXPECT_EQ(record->wins, 1);
    // The booking updates the saved sponsor row itself, so the pointer kept here shows the new
    // counts.
    EXPECT_EQ(sponsor->games_played, 1);
    EXPECT_EQ(sponsor->games_winned, 1);
    EXPECT_EQ(season->ceoAwards, std::vector<std::string>{"win_match"});
    EXPECT_EQ(season->memberAwards, std::vector<std::string>{"win_match"});
    EXPECT_EQ(season->winBonuses, 1);
    // A match without play invents no figures for the club's side or its rival.
    EXPECT_EQ(profile(26, 1)->stats_total_plays, 0);
    EXPECT_EQ(profile(25, 1)->stats_total_plays, 0);
    EXPECT_EQ(standing(1, 26)->ranking_score, 30);
    // Exactly the 20 for the win: with invented figures the sum would shift by kills, deaths and
    // assists.
    EXPECT_EQ(profile(26, 1)->ranking_exp, 20);
}

TEST_F(MatchBookingTest, WarmUpMatchBooksTheClubAndNoCompetition) {
    club->teamId = 25;
    setPoints(25, 100);
    // League -1 belongs to no league row, and that marks the match as a warm-up.
    auto warmUp = addMatch(-1, 25, 26, 19);
    warmUp->idTeamWinner = 26;
    warmUp->scoreTeam2 = 2;
    generator.processEndMatch(warmUp);
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->getByseason(1)->loses, 1);
    EXPECT_EQ(season->bonusResets, 1);
    // A defeat in a league match would cost Elo points; here the 100 must stand, and the team's
    // game count stays at 0.
    EXPECT_EQ(points(25), 100);
    EXPECT_EQ(DAO::kyn_team_data->getByid(25)->games_played, 0);
    EXPECT_TRUE(season->pending.empty());
}

TEST_F(MatchBookingTest, MissingStandingsRowChangesNeitherTeam) {
    addLeague(1);
    // Only team 25 gets a row. Its win must not be booked alone, as the standings would then hold
    // a game that its rival never played.
    auto present = addStanding(1, 25);
    auto match = addMatch(1, 25, 26, 19, 25);
    engine::LogCapture log;
    teams.updateTeamsAfterMatch(DAO::kyn_team_data->getByid(25), DAO::kyn_team_data->getByid(26),
                                *match);
    EXPECT_EQ(present->games_played, 0);
    EXPECT_EQ(present->wins, 0);
    EXPECT_TRUE(log.containsPart("ERROR EN MATCH round 1"));
    EXPECT_TRUE(log.containsPart("ERROR EN MATCH league Global LeagueGold 1"));
}

TEST_F(MatchBookingTest, KnockOutWinnersMoveOnAndLosersAreEliminated) {
    addLeague(1, "CorvelCup");
    for (int team : {1, 2, 3, 4})
        addStanding(1, team);
    auto row3 = addMatch(1, 1, 2, 19, 1);
    // The row numbers place the winners: row 3 feeds the first side of the final in row 2, and row
    // 4 the second side.
    row3->idRow = 3;
    auto row4 = addMatch(1, 3, 4, 19, 4);
    row4->idRow = 4;
    // Team id 0 on both sides means that the finalists are not known yet; the last argument puts
    // the match in round 2.
    auto final = addMatch(1, 0, 0, 25, 0, 2);
    final->idRow = 2;
    for (const auto& match : {row3, row4})
        teams.updateTeamsAfterMatch(DAO::kyn_team_data->getByid(match->idTeam1),
                                    DAO::kyn_team_data->getByid(match->idTeam2), *match);
    EXPECT_EQ(final->idTeam1, 1);
    EXPECT_EQ(final->idTeam2, 4);
    EXPECT_TRUE(standing(1, 2)->eliminated);
    EXPECT_TRUE(standing(1, 3)->eliminated);
    EXPECT_FALSE(standing(1, 1)->eliminated);
}

TEST_F(MatchBookingTest, InventedFiguresCoverTheLargerLineUpAndTheMvpIsTeamOnes) {
    // Team 26 keeps three starters.
    for (int lane : {4, 5})
        DAO::Gamer_Data_Ceo->getByid(league_world::gamerId(26, lane))->current_position = 7;
    addLeague(1);
    addStanding(1, 25);
    addStanding(1, 26);
    auto match = addMatch(1, 25, 26, 19, 26);
    // Index 4 counts from 0 and so names lane 5 of team 1, although team 1 loses this match.
    random->pushInt(4);  // the MVP index
    // Figures are drawn for three places only, as many as the smaller line-up fills, with one draw
    // each for kills, deaths and assists.
    for (int i = 0; i < 3; ++i) {
        random->pushInt(3);  // kills
        random->pushInt(1);  // deaths
        random->pushInt(9);  // assists
    }
    teams.updateTeamsAfterMatch(DAO::kyn_team_data->getByid(25), DAO::kyn_team_data->getByid(26),
                                *match);
    EXPECT_EQ(profile(25, 1)->stats_total_Kills, 3);
    EXPECT_EQ(profile(26, 1)->stats_total_Kills, 1);  // kills and deaths exchanged
    EXPECT_EQ(profile(26, 1)->stats_total_death, 3);
    // The direct call books no experience for the result: 6 for kills, -1 for deaths and 9 for
    // assists make 14.
    EXPECT_EQ(profile(25, 1)->ranking_exp, 3 * 2 - 1 + 9);
    // Places 4 and 5 of team 1: no figures, but a game, a loss and the MVP at index 4.
    EXPECT_EQ(profile(25, 4)->stats_total_Kills, 0);
    EXPECT_EQ(profile(25, 4)->stats_total_plays_Loss, 1);
    // The 10 is the MVP award alone, as lane 5 has neither figures nor experience for the defeat.
    EXPECT_EQ(profile(25, 5)->ranking_exp, 10);
    EXPECT_EQ(profile(26, 4)->stats_total_plays, 0);
}

TEST_F(MatchBookingTest, OverdueClubMatchesAreWonOldestFirst) {
    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"25", "Club"}}));
    club->teamId = 25;
    addLeague(1);
    addStanding(1, 25);
    addStanding(1, 26);
    addStanding(1, 27);
    auto first = addMatch(1, 26, 25, 39.8f);
    auto second = addMatch(1, 25, 27, 40.0f);
    // Dated at the current time itself, so it is not overdue yet and must stay undecided.
    auto now = addMatch(1, 27, 25, 40.1f);
    setNow(40.1);
    // The club is team 2 in the first match, so a win by this draw would go to team 26. The check
    // below expects the club to win regardless.
    random->pushInt(0);  // a coin that would give team 1 the first match
    league::Module_KYNManager::checkMatchesNegativeTime();
    EXPECT_EQ(first->idTeamWinner, 25);
    EXPECT_EQ(second->idTeamWinner, 25);
    EXPECT_EQ(now->idTeamWinner, 0);
    EXPECT_EQ(standing(1, 25)->wins, 2);
}

TEST_F(MatchBookingTest, AFinishedDivisionGivesItsCupToTheLeaderNotToTheLastWinner) {
    club->teamId = 25;
    addLeague(1);
    // The 100 points keep team 25 ahead even after team 27 earns 30 for its win.
    addStanding(1, 25, 100);
    addStanding(1, 26);
    addStanding(1, 27);
    // The only match of the league, so booking it finishes the division at once.
    auto last = addMatch(1, 26, 27, 19);
    last->idTeamWinner = 27;
    last->scoreTeam2 = 2;
    generator.processEndMatch(last);
    ASSERT_TRUE(DAO::kyn_league_data->getByid(1)->finished);
    EXPECT_EQ(profile(25, 1)->stats_total_cups, 1);
    EXPECT_EQ(profile(25, 5)->stats_total_cups, 1);
    EXPECT_EQ(profile(27, 1)->stats_total_cups, 0);
    EXPECT_EQ(DAO::Ceo_Season_History_Ceo->getByseason(1)->cups, 1);
    // The club did not play the last match, so the cup award stands alone, without a win_match
    // beside it.
    EXPECT_EQ(season->memberAwards, std::vector<std::string>{"win_any_champions_Final"});
    EXPECT_EQ(season->pending, std::vector<league::CEOPendingSpecialState>{
                                   league::CEOPendingSpecialState::LeagueEnd});
}

TEST_F(MatchBookingTest, TheFinalsWinnerTakesAKnockOutCup) {
    addLeague(1, "HalvrenPlayoff");
    addStanding(1, 25);
    addStanding(1, 26);
    // The last argument makes this round 3, and with no other match in the league its booking ends
    // the competition.
    auto final = addMatch(1, 25, 26, 19, 0, 3);
    final->idTeamWinner = 26;
    generator.processEndMatch(final);
    EXPECT_EQ(profile(26, 1)->stats_total_cups, 1);
    EXPECT_EQ(profile(25, 1)->stats_total_cups, 0);
    EXPECT_TRUE(standing(1, 25)->eliminated);
    // The competition's award goes to its standings leader, the winner on points.
    EXPECT_EQ(DAO::kyn_team_data->getByid(26)->ranking_exp, 30 + 800);
}
