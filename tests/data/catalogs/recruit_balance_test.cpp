/*
 * Checks the arithmetic of contract negotiation against a small fixed world of salary bands,
 * weights, teams and ages. An asking contract is worked out from the gamer and the team's level,
 * an offer is scored against it, and the score is held against the one needed for that team to
 * give a reaction. Scoring also writes its counter-offer into the asking contract, so the table
 * cases build a new one each time, while one sequence reuses it to follow repeated counters. Tests
 * set weights to 0 to see one part of the score alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/recruit_balance.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace DB {
namespace {

// Four bands; gamers 1 to 4 of skill average 70 aged 19, 20, 25 and 26 (gamer 1 plays for
// team 1, a Gold team whose level is his); team 2 (Challenger) has a starter of 85, team 3
// (Silver) one of 45, team 4 (Gold) none; gamer 6 has no character bio.
constexpr const char* kWorld =
    "###Ceo_List_Player_Salaries\n"
    "id\tmin_level\tmax_level\tmin_salary\tmax_salary\tmin_clausula\tmax_clausula\t\n"
    "1\t0\t39\t1000\t8000\t5000\t40000\t\n"
    "2\t40\t59\t8000\t20000\t40000\t100000\t\n"
    "3\t60\t79\t20000\t40000\t100000\t200000\t\n"
    "4\t80\t100\t40000\t90000\t200000\t400000\t\n\n"
    "###Ceo_GameBalance_Recruit\nid\tvalue\t\n"
    "gb_negotiation_team_role_weight\t10\t\n"
    "gb_negotiation_salary_weight\t40\t\n"
    "gb_negotiation_clause_weight\t20.9\t\n"
    "gb_negotiation_duration_weight\t15\t\n"
    "gb_negotiation_counteroffer_percentage\t-0.05\t\n"
    "gb_negotiation_reduced_clause_threshold\t5.7\t\n"
    "gb_negotiation_reduced_clause_multiplier\t0.5\t\n"
    "gb_negotiation_increased_salary_per_extra_point\t0.05\t\n"
    "gb_negotiation_points_same_objective\t50\t\n"
    "gb_negotiation_points_player_objective_higher_step\t10\t\n"
    "gb_negotiation_points_player_from_1st_to_2nd\t7\t\n"
    "gb_negotiation_points_player_from_2nd_to_1st\t3\t\n"
    "gb_negotiation_objective_steps_to_ask_captain\t0\t\n"
    "gb_negotiation_objective_steps_to_ask_bench\t1\t\n"
    "gb_negotiation_points_difference_to_barely_rejected\t5\t\n"
    "gb_negotiation_points_difference_to_rejected\t15\t\n"
    "gb_negotiation_points_salary_full_points\t0.1\t\n"
    "gb_negotiation_points_clause_full_points\t0.1\t\n"
    "gb_gamer_renegotiate_time_to go\t14\t\n\n"
    "###Gamer_Data_Ceo\nid\tSkill1\tSkill2\tSkill3\tSkill4\tcurrent_position\t\n"
    "1\t70\t70\t70\t70\t1\t\n"
    "2\t70\t70\t70\t70\t1\t\n"
    "3\t70\t70\t70\t70\t1\t\n"
    "4\t70\t70\t70\t70\t1\t\n"
    "5\t85\t85\t85\t85\t1\t\n"
    "6\t70\t70\t70\t70\t1\t\n"
    "7\t45\t45\t45\t45\t1\t\n\n"
    "###Character_Bio\nid\tNick\tage\t\n1\tOne\t19\t\n2\tTwo\t20\t\n3\tThree\t25\t\n"
    "4\tFour\t26\t\n5\tFive\t30\t\n7\tSeven\t22\t\n\n"
    "###kyn_team_data\nid\tname\tcurrent_division\t\n"
    "1\tGold Team\tLeagueGold\t\n2\tTop Team\tLeagueChallenger\t\n"
    "3\tSilver Team\tLeagueSilver\t\n4\tEmpty Team\tLeagueGold\t\n\n"
    "###kyn_team_member\nid\tid_gamer\tid_team\t\n1\t1\t1\t\n2\t5\t2\t\n3\t7\t3\t\n\n";

class NegotiationTest : public ::testing::Test {
  protected:
    // Several tests overwrite balance values in the loaded rows. Filling the tables again here
    // brings back the values of kWorld, so no test depends on which one ran before it.
    void SetUp() override {
        engine::Log::setConsoleEnabled(false);
        DAO::createEmpty();
        DAO::loadDinData(kWorld);
    }

    // The id must be one that kWorld holds, since the pointer is followed without a check. The
    // reference is to the table's own row and must not be kept past a reload.
    static const CGamer_Data_Ceo& gamer(int id) { return *DAO::Gamer_Data_Ceo->getByid(id); }
    static const Ckyn_team_data& team(int id) { return *DAO::kyn_team_data->getByid(id); }

    // Changes the row in place, and the next calculation already uses the new value, which is why
    // a test can call this inside a loop. An unknown key fails the test and leaves the helper
    // before the row is touched.
    static void setBalance(const char* key, float value) {
        auto row = DAO::Ceo_GameBalance_Recruit->getByid(DbString(key));
        ASSERT_TRUE(row) << key;
        row->value = value;
    }

    // An asking contract of that salary and clause ask, role and length.
    static ContractInfo ask(int salary, int clause, int duration = 2,
                            TeamRoleType role = TeamRoleType::STARTER) {
        ContractInfo c;
        c.salary = salary;
        // The running ask starts equal to the asked salary. Counters lower negotiatedSalary step
        // by step, while salary stays put as the base of the 90 % floor.
        c.negotiatedSalary = salary;
        c.clause = clause;
        c.duration = duration;
        c.role = role;
        return c;
    }
    static ContractInfo offer(int salary, int clause, int duration = 2,
                              TeamRoleType role = TeamRoleType::STARTER) {
        return ask(salary, clause, duration, role);
    }
};

TEST_F(NegotiationTest, EveryKeyIsBoundIncludingTheOneWithABlank) {
    const auto& table = *DAO::Ceo_GameBalance_Recruit;
    // The 35 fields exist whether or not a row was loaded for them; kWorld fills only 19. The last
    // key has a blank where its field name has an underscore, so it has to be bound by its exact
    // text.
    EXPECT_EQ(table.namedRows().size(), 35u);
    EXPECT_EQ(std::string(table.namedRows().back()->key()), "gb_gamer_renegotiate_time_to go");
    EXPECT_FLOAT_EQ(table.gb_gamer_renegotiate_time_to_go.value(), 14);
    EXPECT_FLOAT_EQ(table.gb_negotiation_salary_weight.value(), 40);
}

TEST_F(NegotiationTest, AskingSalaryAndClause) {
    struct Case {
        float teamLevel;
        float multiplier;
        int salary;
        int clause;
    };
    // Level 70 lies in band 3, whose upper ends, 40000 and 200000, are the starting values. Raises
    // add up and do not compound: seven of 5 % make 40000 * 1.35 = 54000, and times 1.1 that is
    // 59400. The clause goes 200000 * 0.5 * 1.1 = 110000. The threshold of 5.7 counts as 5, so a
    // lead of exactly 5 already halves the clause.
    for (const Case& c : std::vector<Case>{
             // 7.6 above the team: 7 raises of 5 %, the clause halved, then 1.1 and down to 100.
             {62.4f, 1.1f, 59400, 110000},
             // Not above the team: no raise, no reduction.
             {70.0f, 1.0f, 40000, 200000},
             {75.0f, 1.0f, 40000, 200000},
             // 4.99 above: four raises, still below the whole threshold of 5.
             {65.01f, 1.0f, 48000, 200000},
             // Exactly 5 above: the clause is reduced.
             {65.0f, 1.0f, 50000, 100000},
             // The spread is rounded down to a hundred.
             {70.0f, 0.9537f, 38100, 190700},
         }) {
        auto asking = CCeo_GameBalance_RecruitDAO::CalculateAskingContract(gamer(1), c.multiplier,
                                                                           c.teamLevel);
        EXPECT_EQ(asking->salary, c.salary) << c.teamLevel << " x" << c.multiplier;
        EXPECT_EQ(asking->negotiatedSalary, c.salary) << c.teamLevel;
        EXPECT_EQ(asking->clause, c.clause) << c.teamLevel << " x" << c.multiplier;
    }
}

TEST_F(NegotiationTest, AskedRoleBySalaryBandSteps) {
    struct Case {
        float teamLevel;
        TeamRoleType role;
    };
    // The steps are the gamer's band, 3, less the team's. Zero or fewer asks for captain, exactly
    // one for bench, and two for starter, as the two step values in kWorld are 0 and 1. A level of
    // 59.9 still belongs to band 2, although that band ends at 59.
    for (const Case& c : std::vector<Case>{{62.4f, TeamRoleType::CAPTAIN},   // same band
                                           {85.0f, TeamRoleType::CAPTAIN},   // a band below
                                           {59.9f, TeamRoleType::BENCH},     // one band above
                                           {20.0f, TeamRoleType::STARTER}})  // two bands above
        EXPECT_EQ(
            CCeo_GameBalance_RecruitDAO::CalculateAskingContract(gamer(1), 1, c.teamLevel)->role,
            c.role)
            << c.teamLevel;
}

TEST_F(NegotiationTest, ContractLengthByAge) {
    struct Case {
        int gamerId;
        int years;
    };
    // The ages 19, 20, 25 and 26 sit on both sides of each limit: up to 19 gives three years, 20
    // to 25 two, and 26 one.
    for (const Case& c : std::vector<Case>{{1, 3}, {2, 2}, {3, 2}, {4, 1}})
        EXPECT_EQ(
            CCeo_GameBalance_RecruitDAO::CalculateAskingContract(gamer(c.gamerId), 1, 70)->duration,
            c.years)
            << "gamer " << c.gamerId;

    engine::LogCapture cap;
    // Without a bio there is no age to go by. The length then falls back to one year and the log
    // says why, so the call still returns a usable contract.
    EXPECT_EQ(CCeo_GameBalance_RecruitDAO::CalculateAskingContract(gamer(6), 1, 70)->duration, 1);
    EXPECT_TRUE(cap.containsPart("has no character bio"));
}

TEST_F(NegotiationTest, NeededScoreByBandsAndDivisions) {
    struct Case {
        int gamerId;
        int teamId;
        int needed;
    };
    // The sum starts at 50 and moves by 10 for each band the team is above or below the gamer. A
    // change of division adds 3 on the way up and 7 on the way down, so both directions raise the
    // need: 50 + 10 + 3 = 63 and 50 - 10 + 7 = 47. The empty team gives 50 - 20 = 30.
    for (const Case& c : std::vector<Case>{
             {1, 1, 50},  // same band, same division
             {1, 2, 63},  // team a band higher (+10) and a division higher (+3)
             {1, 3, 47},  // team a band lower (-10), gamer in the higher division (+7)
             {1, 4, 30},  // team without starters: level 0, two bands lower, same division
             {6, 2, 60},  // a free agent has no division
         })
        EXPECT_EQ(CCeo_GameBalance_RecruitDAO::CalculateNeededScoreToRecruit(gamer(c.gamerId),
                                                                             team(c.teamId)),
                  c.needed)
            << c.gamerId << " for " << c.teamId;
}

TEST_F(NegotiationTest, SalaryScoreAndCounterOffer) {
    // Weights: salary 40 only. Counter-offer -5 %, never below 90 % of the starting ask.
    setBalance("gb_negotiation_clause_weight", 0);
    setBalance("gb_negotiation_duration_weight", 0);
    setBalance("gb_negotiation_team_role_weight", 0);
    struct Case {
        int offered;
        int score;
        int negotiated;
    };
    // Full points hold up to a gap of 10 %, then fall evenly to 0 at 20 %. An offer of 8500 is 15
    // % short, half way, so it scores 20. At 9000 the rounding error puts the gap a hair past the
    // limit, and cutting off the fraction turns 39.99 into 39. An accepted salary becomes the new
    // ask, even when it is above the old one; otherwise the ask drops by 5 %.
    for (const Case& c : std::vector<Case>{
             {10500, 40, 10500},  // more than asked: taken
             {9500, 40, 9500},    // within 10 %: taken
             {9000, 39, 9500},    // 1 - 0.9f is just above 0.1f: countered
             {8500, 20, 9500},
             {8000, 0, 9500},
             {0, 0, 9500},
         }) {
        ContractInfo asking = ask(10000, 0);
        EXPECT_EQ(CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(asking,
                                                                               offer(c.offered, 0)),
                  c.score)
            << c.offered;
        EXPECT_EQ(asking.negotiatedSalary, c.negotiated) << c.offered;
        EXPECT_EQ(asking.salary, 10000);
    }

    // Counters move from the current ask but stop at 90 % of the starting one, rounded to 100.
    ContractInfo asking = ask(10000, 0);
    // The same contract goes through all three rounds. 10000 * 0.95 is 9500; 9500 * 0.95 is 9025,
    // rounded down to 9000; the third step would be 8550, but the floor of 9000 holds it.
    for (int expected : {9500, 9000, 9000}) {
        CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(asking, offer(1000, 0));
        EXPECT_EQ(asking.negotiatedSalary, expected);
    }
    asking = ask(10050, 0);
    asking.negotiatedSalary = 10050;
    // Here the floor is 9045, below the counter, so only the rounding shows.
    CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(asking, offer(0, 0));
    EXPECT_EQ(asking.negotiatedSalary, 9500);  // 9547.5 rounded down
}

TEST_F(NegotiationTest, ClauseRoleAndDuration) {
    setBalance("gb_negotiation_salary_weight", 0);
    // A lower clause suits the gamer, so any offer up to 10 % above the ask earns the full 20 and
    // replaces the ask. In contrast to the salary there is no sliding part: 110000 and 120000 both
    // earn 0 and are countered with 100000 * 0.95 = 95000. One year off, in either direction,
    // earns half of 15 cut to 7, and two years off earn nothing.
    struct Case {
        const char* name;
        int offeredClause;
        int duration;
        TeamRoleType role;
        int score;
        int clauseAsk;
    };
    // Asked: clause 100000, 3 years, starter. Clause weight 20.9 counts as 20.
    for (const Case& c : std::vector<Case>{
             {"all met", 100000, 3, TeamRoleType::STARTER, 20 + 15 + 10, 100000},
             {"lower clause taken", 50000, 3, TeamRoleType::STARTER, 45, 50000},
             {"clause within 10 %", 105000, 3, TeamRoleType::STARTER, 45, 105000},
             // 110000 / 100000 is just above 1.1 in single precision: too high.
             {"clause at 10 %", 110000, 3, TeamRoleType::STARTER, 25, 95000},
             {"clause too high", 120000, 3, TeamRoleType::STARTER, 15 + 10, 95000},
             {"one year off", 100000, 2, TeamRoleType::STARTER, 20 + 7 + 10, 100000},
             {"two years off", 100000, 1, TeamRoleType::STARTER, 20 + 10, 100000},
             {"other role", 100000, 4, TeamRoleType::CAPTAIN, 20 + 7, 100000},
         }) {
        ContractInfo asking = ask(0, 100000, 3, TeamRoleType::STARTER);
        ContractInfo sent = offer(0, c.offeredClause, c.duration, c.role);
        EXPECT_EQ(CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(asking, sent),
                  c.score)
            << c.name;
        EXPECT_EQ(asking.clause, c.clauseAsk) << c.name;
        // Only the salary and the clause are bargained over. Length and role cost points when they
        // differ but stay as asked, and the offer itself is left unchanged.
        EXPECT_EQ(asking.duration, 3) << c.name;
        EXPECT_EQ(asking.role, TeamRoleType::STARTER) << c.name;
        EXPECT_EQ(sent.clause, c.offeredClause) << c.name;
    }
}

TEST_F(NegotiationTest, AskOfNothingIsMetByAnyOffer) {
    ContractInfo asking = ask(0, 0, 1, TeamRoleType::BENCH);
    // An asked salary of 0 leaves nothing to divide by, yet it must count as met and bring the
    // full 40. The clause of 5000 is above the asked 0 and earns nothing, so its 20 points are
    // absent from the sum.
    EXPECT_EQ(CCeo_GameBalance_RecruitDAO::CalculateOfferScoreAndNegotiate(
                  asking, offer(0, 5000, 1, TeamRoleType::BENCH)),
              40 + 15 + 10);
    EXPECT_EQ(asking.clause, 0);  // countered from 0 stays 0
    EXPECT_EQ(asking.negotiatedSalary, 0);
}

TEST_F(NegotiationTest, ReactionBandsForANeededScoreOfFifty) {
    // Gamer 1 for his own team needs 50; an offer that meets everything scores the salary
    // weight alone once the other weights are 0.
    setBalance("gb_negotiation_clause_weight", 0);
    setBalance("gb_negotiation_duration_weight", 0);
    setBalance("gb_negotiation_team_role_weight", 0);
    struct Case {
        int score;
        NegotiationReactionType reaction;
    };
    // Both limits are inclusive and measured down from 50: a shortfall of up to 5 is barely
    // rejected, so 45 still counts, and up to 15 is rejected, so 35 still counts. One point less
    // falls into the next band.
    for (const Case& c : std::vector<Case>{{60, NegotiationReactionType::ACCEPTED},
                                           {50, NegotiationReactionType::ACCEPTED},
                                           {49, NegotiationReactionType::BARELY_REJECTED},
                                           {45, NegotiationReactionType::BARELY_REJECTED},
                                           {44, NegotiationReactionType::REJECTED},
                                           {35, NegotiationReactionType::REJECTED},
                                           {34, NegotiationReactionType::TOTALLY_REJECTED},
                                           {0, NegotiationReactionType::TOTALLY_REJECTED}}) {
        setBalance("gb_negotiation_salary_weight", static_cast<float>(c.score));
        auto asking = std::make_shared<ContractInfo>(ask(10000, 0));
        auto response = CCeo_GameBalance_RecruitDAO::CalculateContractNegotiationResponse(
            gamer(1), 1.0f, team(1), asking, offer(10000, 0));
        EXPECT_EQ(response.negotiationReaction, c.reaction) << c.score;
        // The response carries the caller's own contract object, not a copy, so a counter-offer is
        // seen through either pointer.
        EXPECT_EQ(response.askingContract, asking);
    }
}

TEST_F(NegotiationTest, ResponseLogsTheOfferAgainstTheCounter) {
    engine::LogCapture cap;
    auto asking = std::make_shared<ContractInfo>(ask(10000, 50000, 2, TeamRoleType::BENCH));
    auto response = CCeo_GameBalance_RecruitDAO::CalculateContractNegotiationResponse(
        gamer(1), 1.0f, team(2), asking, offer(9000, 50000, 2, TeamRoleType::BENCH));
    // The logged salary is the one after the counter: 9000 misses the 10 % limit by a rounding
    // error and 10000 is lowered to 9500. The score is 39 + 20 + 15 + 10 = 84, well over the 63
    // needed.
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Offer salary: 9000. Negotiated: 9500"));
    EXPECT_TRUE(cap.contains(engine::LogLevel::Info, "Offer score: 84. Needed: 63"));
    // Accepting and countering do not exclude each other. The total score decides the reaction,
    // while the ask has still moved to 9500.
    EXPECT_EQ(response.negotiationReaction, NegotiationReactionType::ACCEPTED);
    EXPECT_EQ(asking->negotiatedSalary, 9500);
}

}  // namespace
}  // namespace DB
