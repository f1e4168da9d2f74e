// Automatic resolution: the win chance and its parts, the adjusted roll, and a whole match
// resolved at once with its draft, kills, deaths, assists and sponsor occurrences.

#include "data/catalogs/sponsor_catalogs.h"
#include "data/shipped_content.h"
#include "match/kyn_next_match_info.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_fixture.h"

namespace {

using DB::SponsorChallengeType;

// Resolves matches without playing them, from the parts of the win chance to the rounds with their
// kills, assists and sponsor counts. The fixed balance keeps the parts easy to work out: 60
// against 50 skill is 60 / (2 x 50) x 100 = 60. prepare fills the simulator's matchData and the
// next-match row, both static, and must run before a chance is asked for, because the Calculate
// methods take no arguments. Tests then call those methods or SimulateAllMatch, with random draws
// that are queued, seeded or recorded.
class AutoresolveTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        setBalance({{"gb_automatch_average_bonus_expo", "1"},
                    {"gb_automatch_inicitive_bonus", "5"},
                    {"gb_automatch_tactic_bonus", "5"},
                    {"gb_autoresolve_multiplier_base", "50"},
                    {"gb_ia_ban_hero_chance", "0"}});
    }

    // The club (team 1) against its next rival (team 2), each of five gamers at that skill, a
    // catalog of four more heroes per position, and even training.
    void prepare(int clubSkill, int rivalSkill) {
        clubSide = side(1, clubSkill);
        rivalSide = side(2, rivalSkill);
        // Adds twenty heroes with ids from 101 to 504, so the draft has a choice for every
        // position.
        for (int position = 1; position <= 5; ++position)
            for (int i = 1; i <= 4; ++i)
                hero(position * 100 + i, position);
        auto fixture = nextMatch(2);
        // The chance methods find both teams through this pointer.
        match::KYNMatchSimulator::matchData =
            std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
        match::KYNNextMatchInfo::Instance();
        auto row = std::make_shared<DB::CCeo_Next_Match_Info>();
        row->rival_training_level = 4;
        match::KYNNextMatchInfo::nextMatchInfo = row;
        matchClub->training = 4;
    }

    match::KYNSponsorChallengesManager* challenge(SponsorChallengeType type, int amount) {
        // Emptied first, so the row loaded next is the single challenge that generateChallenge can
        // choose.
        DB::DAO::Ceo_List_Sponsor_Challenges->clear();
        loadTables(tableSection("Ceo_List_Sponsor_Challenges",
                                {"id", "challenge_type", "amount_required", "team_rival_echelon"},
                                {{"1", std::string(enumName(type)), std::to_string(amount), "0"}}));
        auto* manager = match::KYNSponsorChallengesManager::Instance();
        manager->generateChallenge(1, 2);
        return manager;
    }

    // Sums one field over a team; passing the field as a member pointer lets kills and deaths
    // share the loop.
    static int total(const match::GamerRoundResults& results,
                     int match::MatchGamerRoundResult::*field) {
        int sum = 0;
        for (const auto& r : results)
            sum += r.*field;
        return sum;
    }
};

TEST_F(AutoresolveTest, TheWinChanceAddsSkillTrainingInitiativeAndLaterScouting) {
    prepare(60, 50);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceAverage(), 60);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTraining(), 0);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceInitiative(), 0);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 60);

    matchClub->training = 8;  // twice the rival's: 16 against 0
    matchClub->chance = 67;   // 6 tens: one step of 5 above even
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTraining(), 16);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceInitiative(), 5);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTactic(), -5);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 81);
    // The tactic part joins the total only once this mission is done. The total falls from 81 to
    // 76 while the rival's tactic is hidden and rises to 86 when it is seen.
    matchClub->completedMissions.insert("MATCH_END");
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 76);
    matchClub->seesRivalTactic = true;
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 86);

    // The skill part is held within 5 to 95; the total is not.
    for (int id = 21; id <= 25; ++id) {
        auto g = DB::DAO::Gamer_Data_Ceo->getByid(id);
        // With no rival skill at all the skill ratio has no upper limit, which brings out the top
        // bound.
        g->Skill1 = g->Skill2 = g->Skill3 = g->Skill4 = 0;
    }
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceAverage(), 95);
    EXPECT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 95 + 16 + 5 + 5);
}

// A round is won when the chance is at least the adjusted roll. As that roll is never below 5, a
// chance of 4.9 loses even to 0.1, and as it is never above 95, a chance of 95 beats 100. The hold
// alone would leave 95 against a chance of 80, which still wins, so the roll is also shifted in
// favour of a strong side.
TEST_F(AutoresolveTest, TheRollIsAdjustedAndHeldWithinFiveToNinetyFive) {
    struct Case {
        float chance;
        float roll;
        bool won;
    } cases[] = {
        {50, 50, true},      {50, 50.01f, false}, {95, 100, true},  {96, 100, true},
        {4.9f, 0.1f, false}, {5, 0.1f, true},     {80, 100, true},  {20, 30, false},
        {20, 10, true},      {-10, 0.1f, false},  {120, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.chance) + " against " + std::to_string(c.roll));
        EXPECT_EQ(match::KYNMatchSimulator::autoresolveRoundWon(c.chance, c.roll), c.won);
    }
}

TEST_F(AutoresolveTest, AChanceOfNinetyFiveSweepsTwoNilWithItsKillsSpread) {
    prepare(100, 50);
    // From 95 upwards no roll can lose a round, so the two-nil result below does not depend on the
    // seed.
    ASSERT_GE(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 95);
    // Lives outside the loop and so gathers the finish events of both matches, one for each.
    EventRecorder<match::CEOMatchFinished> finished;
    for (auto type : {SponsorChallengeType::WIN_ROUNDS, SponsorChallengeType::WIN_ALL_ROUNDS}) {
        SCOPED_TRACE(enumName(type));
        auto* manager = challenge(type, 5);
        // Seeded again in each pass, so both challenge types meet the same stream of draws.
        engine::Random::setSource(std::make_unique<engine::SeededRandomSource>(11));
        auto result = simulator->SimulateAllMatch();
        EXPECT_TRUE(result.isSimulated);
        EXPECT_EQ(result.match, match::KYNMatchSimulator::matchData->leagueMatch);
        ASSERT_EQ(result.rounds.size(), 2u);
        for (const auto& round : result.rounds) {
            EXPECT_TRUE(round->myTeamWin);
            int kills = total(round->myTeamResult, &match::MatchGamerRoundResult::kills);
            EXPECT_GE(kills, 8);
            EXPECT_LE(kills, 19);  // margin 45: f = 9
            EXPECT_LE(total(round->rivalTeamResult, &match::MatchGamerRoundResult::kills), 3);
            EXPECT_EQ(total(round->rivalTeamResult, &match::MatchGamerRoundResult::deaths), kills);
            for (const auto* team : {&round->myTeamResult, &round->rivalTeamResult}) {
                // The gamers at index 2 and 4 assist each other's kills and the other three get no
                // assists, so a kill by those three brings an assist to nobody.
                EXPECT_EQ((*team)[2].assists, (*team)[4].kills);
                EXPECT_EQ((*team)[4].assists, (*team)[2].kills);
                EXPECT_EQ((*team)[0].assists + (*team)[1].assists + (*team)[3].assists, 0);
            }
        }
        // Two won rounds count WIN_ROUNDS twice and never WIN_ALL_ROUNDS.
        EXPECT_EQ(manager->getCurrentAmount(), type == SponsorChallengeType::WIN_ROUNDS ? 2 : 0);
    }
    EXPECT_EQ(finished.events.size(), 2u);
    // Each club gamer keeps the hero he picked.
    for (const auto& gamer : clubSide.gamers) {
        // The choice is written to the gamer's row and outlasts the match; the after-match
        // training reads the same field.
        auto hero = DB::DAO::Ceo_List_Heroes->getByid(gamer->last_selected_hero);
        ASSERT_TRUE(hero);
        EXPECT_EQ(DB::CCeo_List_HeroesDAO::getHeroPosition(*hero), gamer->current_position);
    }
}

TEST_F(AutoresolveTest, ATwoOneMatchRaisesWinAllRoundsOnceAndEvenSidesSpreadKillsEvenly) {
    prepare(50, 50);
    auto* manager = challenge(SponsorChallengeType::WIN_ALL_ROUNDS, 1);
    // Each round: the roll, the eight kill draws and, for a won round, the max-life draw.
    std::vector<float> draws{0.1f};
    draws.insert(draws.end(), 8, 0.0f);
    draws.push_back(50);
    // A roll of 100 loses the second round. No max-life draw follows a lost round, so the third
    // round's roll comes right after the eight kill draws.
    draws.push_back(100);
    draws.insert(draws.end(), 8, 0.0f);
    draws.push_back(0.1f);
    draws.insert(draws.end(), 8, 0.0f);
    draws.push_back(50);
    for (float d : draws)
        random->pushFloat(d);
    engine::LogCapture log;
    auto result = simulator->SimulateAllMatch();
    ASSERT_EQ(result.rounds.size(), 3u);
    EXPECT_TRUE(result.rounds[0]->myTeamWin);
    EXPECT_FALSE(result.rounds[1]->myTeamWin);
    EXPECT_TRUE(result.rounds[2]->myTeamWin);
    // Three rounds were played and two won, yet the count is 1: this type counts the match and not
    // its rounds.
    EXPECT_EQ(manager->getCurrentAmount(), 1);
    EXPECT_TRUE(manager->getIsFailed());
    // One figure for each of the five gamers; equal figures mean that nobody is favoured when
    // kills are handed out.
    EXPECT_TRUE(log.contains("win=2,2,2,2,2,"));
    EXPECT_TRUE(log.contains("los=2,2,2,2,2,"));
    EXPECT_TRUE(log.contains("ROUND 8 0"));
}

TEST_F(AutoresolveTest, AClubFarAheadDrawsEightToSeventeenKillsAndTheRivalUpToFour) {
    prepare(80, 50);
    ASSERT_FLOAT_EQ(match::KYNMatchSimulator::CalculateAutoresolveChanceTotal(), 80);
    auto source = std::make_unique<RangeRecorder>(4);
    // Kept before the recorder is moved into Random, which owns it from then on; the pointer holds
    // while that source stays installed.
    auto* ranges = source.get();
    engine::Random::setSource(std::move(source));
    auto result = simulator->SimulateAllMatch();
    ASSERT_TRUE(result.rounds.front()->myTeamWin);
    // Checks the ranges asked for and not the kills drawn, since one match could not show where
    // the bounds lie. The rival's range starts below 0 at this lead.
    EXPECT_TRUE(ranges->asked(8, 17));
    EXPECT_TRUE(ranges->asked(-6, 4));
}

}  // namespace

// Runs on the shipped tables instead of the few balance values set above, so a change to the
// game's data can fail these checks.
class ShippedAutoresolveTest : public ShippedContent<MatchTest> {};

TEST_F(ShippedAutoresolveTest,
       WithTheShippedBalanceAnEvenChanceWinsHalfTheRoundsAndTheStrongerMore) {
    // The share of the rolls 0.1 .. 100 that win a round at each chance.
    auto share = [](float chance) {
        constexpr int kRolls = 1000;
        int won = 0;
        // Walks through every tenth from 0.1 to 100 instead of drawing, so the share is exact and
        // the same on every run.
        for (int i = 1; i <= kRolls; ++i)
            won +=
                match::KYNMatchSimulator::autoresolveRoundWon(chance, 0.1f * static_cast<float>(i))
                    ? 1
                    : 0;
        return static_cast<float>(won) / kRolls;
    };
    EXPECT_NEAR(share(50), 0.5f, 0.01f);
    // More than the plain 70 percent, and less than 30 on the other side: the adjustment widens
    // the gap between unequal teams.
    EXPECT_GT(share(70), 0.7f);
    EXPECT_LT(share(30), 0.3f);
    EXPECT_GT(share(60), share(55));
}
