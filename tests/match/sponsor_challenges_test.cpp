// Sponsor match challenges: the draw, counting, completion and failure during the match, at a
// round's end and at the match's end, and the reward that is worked out but not paid.

#include "club/game_mode_ceo.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "match/kyn_sponsor_challenges_manager.h"
#include "match/match_fixture.h"

using club::GameMode_CEO;

namespace {

using DB::SponsorChallengeType;
using T = SponsorChallengeType;

class SponsorChallengeTest : public MatchTest {
  protected:
    // The table is emptied and given a single row, so the draw has one possible result. The
    // manager is a shared instance, and generateChallenge is what starts its count and flags
    // afresh for the next case.
    match::KYNSponsorChallengesManager* start(T type, int amount) {
        DB::DAO::Ceo_List_Sponsor_Challenges->clear();
        auto row = std::make_shared<DB::CCeo_List_Sponsor_Challenges>();
        row->id = 1;
        // The row stores the type as text, so the enum's name is written and the manager has to
        // map it back.
        row->challenge_type = DB::DbString(std::string(enumName(type)));
        row->amount_required = amount;
        row->reward = 1000;
        DB::DAO::Ceo_List_Sponsor_Challenges->save(row, false);
        auto* manager = match::KYNSponsorChallengesManager::Instance();
        manager->generateChallenge(1, 2);
        return manager;
    }
};

TEST_F(SponsorChallengeTest, CountsDecideCompletionAndFailureAtTheirMoments) {
    // Steps: 'o' an occurrence of the type, 'x' one of another type, 'r' a round's end, 'e' the
    // match's end (its answer is checked).
    struct Case {
        const char* what;
        T type;
        int amount;
        const char* steps;
        int count;
        bool completed;
        bool failed;
        // This is the answer of CheckEndMatchResults, not the completed flag. The two differ when
        // the count completes the challenge during the match and no end is played, as in the first
        // case.
        bool endCompleted;
    } cases[] = {
        {"the third kill completes, a fourth is not counted", T::KILL_ENEMIES_TOTAL, 3, "oooo", 3,
         true, false, false},
        {"no death total: one death, then the end completes", T::NO_DIE_TOTAL, 2, "oe", 1, true,
         false, true},
        {"no death total: a second death fails at once", T::NO_DIE_TOTAL, 2, "ooe", 2, false, true,
         false},
        {"no death per round, amount 1: a death fails at once", T::NO_DIE_ROUND, 1, "o", 1, false,
         true, false},
        {"no death per round, amount 2: one a round never fails", T::NO_DIE_ROUND, 2, "oror", 0,
         false, false, false},
        {"no death per round: the end completes below the amount", T::NO_DIE_ROUND, 2, "orore", 0,
         true, false, true},
        {"all rounds: none lost, the end completes", T::WIN_ALL_ROUNDS, 1, "re", 0, true, false,
         true},
        {"all rounds: the first lost round fails", T::WIN_ALL_ROUNDS, 1, "ore", 1, false, true,
         false},
        {"kills per round: two a round never complete", T::KILL_ENEMIES_ROUND, 3, "oorooroo", 2,
         false, false, false},
        {"another type changes nothing", T::WIN_ROUNDS, 1, "xxe", 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* manager = start(c.type, c.amount);
        bool endCompleted = false;
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'o') manager->OnChallengeEvent(c.type);
            if (*step == 'x') {
                // DESTROY_TOWERS is the type of none of the cases, so this event must be refused
                // and leave the count alone.
                EXPECT_FALSE(manager->OnChallengeEvent(T::DESTROY_TOWERS));
            }
            // A round's end sets the count of the per-round types back to 0. In "oorooroo" it runs
            // 2, 0, 2, 0, 2 and never reaches 3, although six kills were made.
            if (*step == 'r') manager->CheckClearRoundResults();
            // For the types that forbid something, the end of the match is the moment of success:
            // they complete here if they have not failed. A counted type below its amount stays
            // incomplete.
            if (*step == 'e') endCompleted = manager->CheckEndMatchResults();
        }
        // The count stops once the challenge is decided: four kills against an amount of 3 leave
        // 3.
        EXPECT_EQ(manager->getCurrentAmount(), c.count);
        EXPECT_EQ(manager->isCompleted, c.completed);
        EXPECT_EQ(manager->getIsFailed(), c.failed);
        EXPECT_EQ(endCompleted, c.endCompleted);
        // Completion is never reported.
        EXPECT_FALSE(manager->getIsCompleted());
    }
}

TEST_F(SponsorChallengeTest, OnlyEchelonZeroRowsAreDrawnAndAnEmptyCatalogCountsNothing) {
    loadTables(
        tableSection("Ceo_List_Sponsor_Challenges",
                     {"id", "challenge_type", "amount_required", "reward", "team_rival_echelon"},
                     {{"1", "WIN_MVP", "1", "100", "1"},
                      {"2", "WIN_ROUNDS", "2", "200", "0"},
                      {"3", "DESTROY_TOWERS", "3", "300", "0"}}));
    auto* manager = match::KYNSponsorChallengesManager::Instance();
    // The row of echelon 1 is filtered out before the draw, which leaves ids 2 and 3. The scripted
    // index 1 therefore picks id 3; over all the rows it would pick id 2.
    pushInts({1});
    EXPECT_EQ(manager->generateChallenge(1, 2)->id, 3);
    EXPECT_EQ(manager->type, T::DESTROY_TOWERS);

    // With an empty catalogue there is no challenge to hold. The calls a match makes anyway must
    // then answer false or do nothing, and the one trace is the warning.
    DB::DAO::Ceo_List_Sponsor_Challenges->clear();
    engine::LogCapture log;
    EXPECT_FALSE(manager->generateChallenge(1, 2));
    EXPECT_FALSE(manager->OnChallengeEvent(T::NONE));
    EXPECT_FALSE(manager->CheckEndMatchResults());
    manager->receiveReward();
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "De momento no hay challenges"));
}

TEST_F(SponsorChallengeTest, TheRewardGrowsByTheMarketingBonus) {
    auto* manager = start(T::WIN_ROUNDS, 1);
    // No club mode exists yet, so there is no marketing bonus and the row's reward comes back
    // unchanged.
    EXPECT_FLOAT_EQ(match::KYNSponsorChallengesManager::GetRealReward(*manager->getChallenge()),
                    1000.0f);

    load(tableSection("Ceo_Team_Data", {"id", "name"}, {{"4", "Nova"}}));
    // The sheet names team 4 as the club, matching the staff row's id_team below. Both are loaded
    // before the mode is made, so that it finds its team and its marketing member.
    sheet("mode_CEO_team_id")->Value = 4;
    // The marketing member's fourth bonus is the sponsor challenge bonus.
    load(tableSection("Ceo_Staff_State",
                      {"id", "id_staff", "id_team", "type", "staff_skill_1", "staff_skill_value_1"},
                      {{"1", "11", "4", "Marketing", "4", "25"}}));
    makeMode<GameMode_CEO>();
    // The bonus value of 25 is a percentage: 1000 x 1.25 = 1250. The challenge itself is the one
    // drawn before the mode existed, so the bonus is worked out at the time of asking.
    EXPECT_FLOAT_EQ(match::KYNSponsorChallengesManager::GetRealReward(*manager->getChallenge()),
                    1250.0f);
}

}  // namespace
