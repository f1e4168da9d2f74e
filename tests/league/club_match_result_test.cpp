// The club's match result: the fixture's score and winner, result rows with ratings and the
// MVP, and the hero and skill experience of a result row.

#include <gtest/gtest.h>

#include "career_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/missions.h"
#include "data/club/team_data.h"
#include "data/league/gamer_match_results.h"
#include "data/league/news.h"
#include "data/league/news_templates.h"
#include "league/kyn_news_generator.h"
#include "league/kyn_tournament_generator.h"
#include "match/match_events.h"
#include "match/match_records.h"

using namespace DB;

namespace {

// The figures of one gamer in one round. The side is not stored: round() works it out from the id.
struct Figures {
    int gamer, kills, deaths, assists;
};

}  // namespace

// The ids follow a pattern that the tests rely on: gamers 11 to 15 play for the club, team 1, and
// 21 to 25 for the rival, team 2. The last digit is the lane, and hero 100 + lane fits that lane.
// Gamer 25, for example, plays lane 5 and gets hero 105.
class ClubMatchResultTest : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        club->teamId = 1;
        auto clubRow = std::make_shared<CCeo_Team_Data>();
        clubRow->id = 1;
        DAO::Ceo_Team_Data->save(clubRow, false);
        addTeam(1);
        addTeam(2);
        for (int lane = 1; lane <= 5; ++lane) {
            addCareerGamer(10 + lane, 1, 20, 30, 2, lane);
            addCareerGamer(20 + lane, 2, 20, 30, 2, lane);
            // Each hero is marked for a single lane: the conditional below picks the member that
            // is set to 1, so 101 is marked for Top and 104 for Jungler.
            auto hero = std::make_shared<CCeo_List_Heroes>();
            hero->id = 100 + lane;
            (lane == 1   ? hero->Top
             : lane == 2 ? hero->Mid
             : lane == 3 ? hero->Bot_Carry
             : lane == 4 ? hero->Jungler
                         : hero->Bot_Support) = 1;
            DAO::Ceo_List_Heroes->save(hero, false);
        }
        fixture = addMatch(7, 1, 2, 10);
    }

    static match::MatchRoundResultPtr round(bool won, const std::vector<Figures>& figures) {
        auto r = std::make_shared<match::MatchRoundResult>();
        r->myTeamWin = won;
        r->myStats = std::make_shared<match::MatchTeamRoundStats>();
        r->rivalStats = std::make_shared<match::MatchTeamRoundStats>();
        // The heroes are added from lane 5 down, so the first in the list is 105. Gamer 11 is
        // still expected to get 101, which shows that the lane decides and not the place in the
        // list.
        for (int lane = 5; lane >= 1; --lane) {
            r->myStats->heroes.push_back(DAO::Ceo_List_Heroes->getByid(100 + lane));
            r->rivalStats->heroes.push_back(DAO::Ceo_List_Heroes->getByid(100 + lane));
        }
        // Entries keep the order of the given figures, and ids below 20 go to the club's side. A
        // gamer left out of the figures has no entry in that round.
        for (const Figures& f : figures) {
            match::MatchGamerRoundResult entry(f.gamer);
            entry.kills = f.kills;
            entry.deaths = f.deaths;
            entry.assists = f.assists;
            (f.gamer < 20 ? r->myTeamResult : r->rivalTeamResult).push_back(entry);
        }
        return r;
    }

    match::MatchCEOResult result(std::vector<match::MatchRoundResultPtr> rounds) {
        match::MatchCEOResult r;
        r.rounds = std::move(rounds);
        // The result shares the fixture's row, so the scores and winner that the generator writes
        // can be read from `fixture`.
        r.match = fixture;
        return r;
    }

    static Ckyn_gamer_match_resultPtr rowOf(int gamer) {
        // Takes the first row, so a test that saves results more than once has to clear the table
        // in between. A gamer without rows gives null.
        auto rows = DAO::kyn_gamer_match_result->fillByidGamer(gamer);
        return rows.empty() ? nullptr : rows.front();
    }

    static void completeMission(const char* mission) {
        auto row = std::make_shared<CCeo_Missions>();
        row->id_mission = DbString(mission);
        row->completed = true;
        DAO::Ceo_Missions->save(row, true);
    }

    league::KYNTournamentGenerator& generator = league::KYNTournamentGenerator::Instance();
    Ckyn_league_match_dataPtr fixture;
};

TEST_F(ClubMatchResultTest, FixtureScoreAndWinnerFromTheClubsRounds) {
    // The club's rounds have to be credited to whichever side it plays on: as team 2 it wins two
    // of three, which gives 1 to 2. A draw of 1 to 1 goes to the rival, and so does a match
    // without rounds.
    struct Case {
        bool clubIsTeam1;
        std::vector<bool> rounds;
        int score1, score2;
        bool clubWins;
    };
    for (const Case& c : {Case{false, {true, false, true}, 1, 2, true},
                          Case{true, {true, false}, 1, 1, false}, Case{true, {}, 0, 0, false}}) {
        fixture->idTeam1 = c.clubIsTeam1 ? 1 : 2;
        fixture->idTeam2 = c.clubIsTeam1 ? 2 : 1;
        std::vector<match::MatchRoundResultPtr> rounds;
        for (bool won : c.rounds)
            rounds.push_back(round(won, {}));
        // A new capture for each case, so a warning from an earlier case is not counted again.
        engine::LogCapture log;
        generator.saveMyMatchResult(result(rounds));
        EXPECT_EQ(fixture->scoreTeam1, c.score1);
        EXPECT_EQ(fixture->scoreTeam2, c.score2);
        // The winner is stored as a team id, not as a side, so the club is 1 here even when it
        // plays as idTeam2.
        EXPECT_EQ(fixture->idTeamWinner, c.clubWins ? 1 : 2);
        // The comparison works both ways: the warning must appear without rounds and must be
        // absent when there are some.
        EXPECT_EQ(log.contains(engine::LogLevel::Warning,
                               "NO HAY RONDAS; SEGURAMENTE ES AUTOLOSE POR BANEOS"),
                  c.rounds.empty());
    }
}

TEST_F(ClubMatchResultTest, RatingsAreScaledToTenAndAPerfectClubMvpIsReported) {
    // Sums over both sides: 23 kills, 23 deaths, 41 assists, so the average is 2, 2 and 4;
    // gamer 11 (6, 1, 7 over two rounds) rates 11.5, the best, and is scaled to 10.
    std::vector<Figures> first = {{25, 1, 2, 3}, {11, 3, 0, 3}, {12, 2, 2, 4}, {13, 2, 2, 4},
                                  {14, 2, 2, 4}, {15, 2, 2, 4}, {21, 2, 3, 4}, {22, 2, 3, 4},
                                  {23, 2, 3, 4}, {24, 2, 3, 3}};
    // The rating of gamer 11 is 5 plus the weighted distance from the averages: 5 + (6 - 2) - (1 -
    // 2) + 0.5 * (7 - 4) = 11.5. The averages are whole numbers: 23 / 10 gives 2 and 41 / 10 gives
    // 4.
    std::vector<Figures> second = {{11, 3, 1, 4}};
    // The others add nothing in the second round, so their totals are those of the first. The
    // order differs between the rounds, so figures have to be added up by gamer and not by
    // position.
    for (int gamer : {12, 13, 14, 15, 21, 22, 23, 24, 25})
        second.push_back({gamer, 0, 0, 0});
    // Both ways of reporting the MVP are run: a simulated match calls the club port directly, a
    // played one raises events, and neither may use the other's way.
    for (bool simulated : {true, false}) {
        SCOPED_TRACE(simulated);
        DAO::kyn_gamer_match_result->clear();
        // The total grows with each saved match; without the reset the second run would end at 12
        // and not at 6.
        DAO::kyn_profile->getByid(11)->stats_total_Kills = 0;
        careers->challenges.clear();
        EventRecorder<match::CEOSponsorChallengeScoreEvent> events;
        // Set by hand, because saveGamerMatchResults is called here without saveMyMatchResult,
        // which would have stored the winner.
        fixture->idTeamWinner = 1;
        auto match = result({round(true, first), round(true, second)});
        match.isSimulated = simulated;
        generator.saveGamerMatchResults(match);

        // Ten gamers and two rounds still give ten rows: the rounds of a gamer are summed into
        // one.
        ASSERT_EQ(DAO::kyn_gamer_match_result->count(), 10u);
        auto best = rowOf(11);
        EXPECT_EQ(best->kills, 6);
        EXPECT_EQ(best->deaths, 1);
        EXPECT_EQ(best->assists, 7);
        EXPECT_NEAR(best->rating, 10.0f, 1e-5f);
        EXPECT_TRUE(best->ismvp);
        EXPECT_TRUE(best->win);
        EXPECT_EQ(best->id_hero, 101);
        // The totals of gamer 12 equal the averages, so the rating starts at 5. It is scaled by
        // the same 10 / 11.5 as the best one, to about 4.35.
        EXPECT_NEAR(rowOf(12)->rating, 5.0f * 10.0f / 11.5f, 1e-5f);
        EXPECT_FALSE(rowOf(21)->win);
        EXPECT_EQ(rowOf(25)->id_hero, 105);
        std::vector<SponsorChallengeType> expected = {SponsorChallengeType::WIN_MVP,
                                                      SponsorChallengeType::WIN_MVP_PERFECT};
        std::vector<SponsorChallengeType> seen;
        for (const auto& e : events.events)
            seen.push_back(e.type);
        // The order is part of the check: the plain MVP challenge is reported before the perfect
        // one.
        EXPECT_EQ(simulated ? careers->challenges : seen, expected);
        EXPECT_TRUE(simulated ? seen.empty() : careers->challenges.empty());
        EXPECT_EQ(DAO::kyn_profile->getByid(11)->stats_total_Kills, 6);
    }
}

TEST_F(ClubMatchResultTest, EqualBestRatingsMakeTheRivalMvpAndAShortRivalListIsRead) {
    std::vector<Figures> figures;
    // Gamer 25 is missing, so the rival side has four entries against five and nine rows are
    // expected.
    for (int gamer : {11, 12, 13, 14, 15, 21, 22, 23, 24})
        figures.push_back({gamer, 1, 1, 1});
    fixture->idTeamWinner = 2;
    auto match = result({round(false, figures)});
    generator.saveGamerMatchResults(match);
    EXPECT_EQ(DAO::kyn_gamer_match_result->count(), 9u);
    int mvps = 0;
    for (const auto& row : *DAO::kyn_gamer_match_result->fill()) {
        // The sum of 9 is still divided by ten, and 9 / 10 is 0 in whole numbers. Each gamer
        // therefore rates 5 + 1 - 1 + 0.5 = 5.5.
        EXPECT_FLOAT_EQ(row->rating, 5.5f);
        if (row->ismvp) {
            ++mvps;
            // With nine equal ratings there must still be exactly one MVP, and it comes from the
            // rival's ids, 21 and up.
            EXPECT_GT(row->idGamer, 20);
        }
    }
    EXPECT_EQ(mvps, 1);
    // The MVP is not one of the club's gamers, so no challenge reaches the port.
    EXPECT_TRUE(careers->challenges.empty());
}

TEST_F(ClubMatchResultTest, AMatchWithoutRoundsStoresRowsWithoutFigures) {
    fixture->idTeamWinner = 2;
    // There is no round to read gamers from, yet a row is expected for each of the ten members of
    // the two teams.
    auto match = result({});
    generator.saveGamerMatchResults(match);
    ASSERT_EQ(DAO::kyn_gamer_match_result->count(), 10u);
    for (const auto& row : *DAO::kyn_gamer_match_result->fill()) {
        EXPECT_EQ(row->kills + row->deaths + row->assists, 0);
        EXPECT_FALSE(row->ismvp);
        // Team 2 was set as the winner, so 21 to 25 have won and 11 to 15 have lost, although
        // nobody has any figures.
        EXPECT_EQ(row->win, row->idGamer > 20);
    }
    // The lost match counts in the profile even though no round was played.
    EXPECT_EQ(DAO::kyn_profile->getByid(11)->stats_total_plays_Loss, 1);
}

TEST_F(ClubMatchResultTest, HeroExperienceByResultRatingAndStory) {
    struct Case {
        bool win;
        float rating;
        bool heroesOpen;
        float expected;
    };
    // Until the mission is completed the experience is halved: 20 becomes 10 and 50 becomes 25.
    // Win and rating change together in these cases, so they do not show how much each one adds.
    for (const Case& c : {Case{false, 0, true, 20}, Case{true, 10, true, 50},
                          Case{false, 0, false, 10}, Case{true, 10, false, 25}}) {
        // A mission completed in an earlier case would leave the heroes open in the cases that
        // expect them closed.
        DAO::Ceo_Missions->clear();
        if (c.heroesOpen) completeMission("TASK_OPEN_PLAYER_HEROES");
        Ckyn_gamer_match_result row;
        row.idGamer = 11;
        row.id_hero = 101;
        row.win = c.win;
        row.rating = c.rating;
        EXPECT_FLOAT_EQ(generator.calculeHeroExpAfterMatch(row), c.expected)
            << c.win << " " << c.heroesOpen;
    }
}

TEST_F(ClubMatchResultTest, SkillExperienceStopsAtTheCapAndForAGamerWithoutSkills) {
    struct Case {
        float skills[4];
        int unspent;
        bool earns;
    };
    // An unspent point counts as already used: 99.9 with one point to spend is treated as full and
    // earns nothing, while the same skills without the point still earn. A gamer whose skills are
    // all 0 earns nothing either.
    for (const Case& c : {Case{{100, 100, 100, 99.9f}, 1, false},
                          Case{{100, 100, 100, 99.9f}, 0, true}, Case{{0, 0, 0, 0}, 0, false}}) {
        // The same row serves all the cases, so each one sets every field it depends on.
        auto gamer = DAO::Gamer_Data_Ceo->getByid(11);
        gamer->Skill1 = c.skills[0];
        gamer->Skill2 = c.skills[1];
        gamer->Skill3 = c.skills[2];
        gamer->Skill4 = c.skills[3];
        gamer->unspent_skill_points = c.unspent;
        // Starts above zero so that the reset of a gamer at the cap can be seen.
        gamer->skill_experience = 40;
        Ckyn_gamer_match_result row;
        row.idGamer = 11;
        row.idMatch = fixture->id;
        row.rating = 5;
        float exp = generator.calculeSkillExpAfterMatch(row);
        EXPECT_EQ(exp > 0, c.earns) << c.unspent << " " << c.skills[0];
        EXPECT_GE(exp, 0.0f);
        // A gamer at the cap also loses the experience saved so far, here 40. This is not checked
        // for the gamer without skills.
        if (c.skills[0] > 0 && !c.earns) {
            EXPECT_EQ(gamer->skill_experience, 0);
        }
    }
}

TEST_F(ClubMatchResultTest, ClubNewsFollowTheResultAndOneWaitsForThePopUp) {
    // A chance of 100 keeps a template from being dropped by the draw, so the number of items
    // depends on which conditions are met.
    auto newsTemplate = [](int id, const char* type, const char* condition) {
        auto row = std::make_shared<CTemplate_KYN_News>();
        row->id = id;
        row->news_type = DbString(type);
        row->condition_type = DbString(condition);
        row->chance = 100;
        DAO::Template_KYN_News->save(row, false);
    };
    newsTemplate(1, "PLAYER", "WIN_MATCH");
    newsTemplate(2, "FIGHT", "CEO_MODE");
    newsTemplate(3, "PLAYER", "LOSE_MATCH");
    // Every draw gives its lowest value, below each chance; without the club mode no member
    // stands at a line-up position, so only the result news are made.
    struct Case {
        std::vector<bool> rounds;
        size_t items;
    };
    // Two rounds out of three are a win and give one item. One out of two is a draw, which is not
    // handled as a win and gives two.
    for (const Case& c : {Case{{true, false, true}, 1}, Case{{true, false}, 2}}) {
        DAO::kyn_news_data->clear();
        // Set back to 0 so that the id looked up at the end of the loop was chosen in this case
        // and not left by the one before.
        league::KYNNewsGenerator::CEOPendingNewsId = 0;
        std::vector<match::MatchRoundResultPtr> rounds;
        for (bool won : c.rounds)
            rounds.push_back(round(won, {}));
        generator.generateMailsAndNewsAfterMatch(result(rounds));
        EXPECT_EQ(DAO::kyn_news_data->count(), c.items);
        // The waiting id has to belong to a stored item, or the lookup would return nothing.
        EXPECT_TRUE(DAO::kyn_news_data->getByid(league::KYNNewsGenerator::CEOPendingNewsId));
    }
}
