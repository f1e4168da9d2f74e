// The first rolls of the league gamers: skills from the team level and the position weights,
// the level budget, salaries from the bands, identity re-rolls, and the club's first gamers.

#include <gtest/gtest.h>

#include "base/game_type.h"
#include "club/flow/world_generation.h"
#include "data/club/salaries.h"
#include "data/world/bd_initializer.h"
#include "engine/core/log.h"
#include "world_fixture.h"

using core::CurrentGameType;
using core::GameType;
using core::gameTypeName;

using namespace DB;

// Adds rule tables and single gamers to WorldTest, so that one rule of the first rolls can be run
// without a whole generated world.
class WorldGamersTest : public WorldTest {
  protected:
    // Balance, one skill weight row per position (Skill1 as given, the others 1), a salary
    // band 50-60 paying 1000-2000 (clause 10000-20000), 0-49 and 61-100 bands, one talent.
    static void loadRules(float margin, float ponderator, float skill1Weight) {
        std::string text =
            "###Ceo_GameBalance\nid\tvalue\t\n" +
            row({"gb_teamlevel_skills_margin", std::to_string(margin)}) +
            row({"gb_teamlevel_skills_ponderator", std::to_string(ponderator)}) +
            row({"gb_Gamers_Girls_Percentaje", "25"}) + row({"gb_toptier_gamers_min_level", "80"}) +
            row({"gb_midtier_gamers_min_level", "60"}) +
            "\n###Ceo_List_Position_Skill_Bonus\nid\tSkill1\tSkill2\tSkill3\tSkill4\t\n";
        // Only Skill1 carries the given weight, so the other three skills act as the unweighted
        // comparison.
        for (int position = 1; position <= 5; ++position)
            text += row({std::to_string(position), std::to_string(skill1Weight), "1", "1", "1"});
        // The bands cover the whole levels from 0 to 100 without a gap, and the talent table has
        // one row, so the talent pick can only be 4.
        text +=
            "\n###Ceo_List_Player_Salaries\nid\tmin_level\tmax_level\tmin_salary\tmax_salary\t"
            "min_clausula\tmax_clausula\t\n" +
            row({"1", "0", "49", "100", "900", "1000", "9000"}) +
            row({"2", "50", "60", "1000", "2000", "10000", "20000"}) +
            row({"3", "61", "100", "3000", "9000", "30000", "90000"}) +
            "\n###Ceo_List_Captain_Talents\nid\ttitle_locale\t\n" + row({"4", "t"}) + "\n";
        load(text);
    }

    static CGamer_Data_CeoPtr gamerWithContract(int id, int team, int position = 1) {
        // Creates the gamer and his contract together; the salary tests look the contract up by
        // gamer id.
        addGamer(id, team, 0, position, position);
        return DAO::Gamer_Data_Ceo->getByid(id);
    }
};

// Skill1 is level x (1 + ponderator x weight / 100) / (1 + ponderator / 100), cut to a whole
// number and held within 30 to 100. With ponderator 20 and weight 2 the two factors are 1.4 and
// 1.2.
TEST_F(WorldGamersTest, SkillsFollowTheLevelThePositionWeightAndTheBounds) {
    struct Case {
        float margin, ponderator, weight;
        int level;
        float expected;
    };
    const Case cases[] = {
        {0, 0, 1, 70, 70},      // neutral
        {0, 0, 2, 70, 70},      // no ponderator: the weight does nothing
        {0, 20, 2, 60, 70},     // 60 x 1.4 / 1.2, whole despite float arithmetic
        {0, 20, 1, 60, 60},     // weight 1 keeps the roll
        {0, 20, 0.5f, 61, 55},  // 61 x 1.1 / 1.2 = 55.9, cut to 55
        {0, 0, 1, 20, 30},      // clamped up
        {0, 0, 1, 120, 100},    // clamped down
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " weight " + std::to_string(c.weight) +
                     " ponderator " + std::to_string(c.ponderator));
        // Each case loads its own rules, so the rows of the case before are dropped first.
        DAO::reset();
        DAO::createEmpty();
        loadRules(c.margin, c.ponderator, c.weight);
        auto gamer = gamerWithContract(7, 3);
        // With a margin of 0 the roll has a single possible value, so no random number is queued.
        float average = CCeo_List_Init_Teams_DataDAO::setInitAttributes(c.level, *gamer);
        EXPECT_EQ(gamer->Skill1, c.expected);
        // Skill2 has weight 1, which cancels the ponderator and leaves the bare level within the
        // bounds.
        EXPECT_EQ(gamer->Skill2, std::clamp(static_cast<float>(c.level), 30.0f, 100.0f));
        EXPECT_FLOAT_EQ(average, (c.expected + 3 * gamer->Skill2) / 4);
        // skill_level holds the sum of the four skills, while the return value is their average:
        // 70, 60, 60 and 60 give 250 and 62.5.
        EXPECT_EQ(gamer->skill_level, static_cast<int>(c.expected + 3 * gamer->Skill2));
        EXPECT_EQ(gamer->captain_talent_id, 4);
    }
}

TEST_F(WorldGamersTest, PersonalityWalksWithTheIdAndTheTierFollowsTheSkills) {
    loadRules(0, 0, 1);
    // The values are the bottoms of four ranges, 1, 26, 51 and 76, picked by the id. Conflict
    // trails Ambition by one id: Ambition is 26 for id 4, Conflict is 26 for id 5.
    const int ambition[] = {26, 51, 76, 1};
    const int conflict[] = {1, 26, 51, 76};
    for (int id = 4; id <= 7; ++id) {
        auto gamer = gamerWithContract(id, 3);
        CCeo_List_Init_Teams_DataDAO::setInitAttributes(85, *gamer);
        EXPECT_EQ(gamer->Ambition, ambition[id - 4]) << id;
        EXPECT_EQ(gamer->Conflict, conflict[id - 4]) << id;
        // All four skills are 85, above the 80 that loadRules sets for
        // gb_toptier_gamers_min_level.
        EXPECT_EQ(gamer->Gamer_tier, "TopTier");
        EXPECT_EQ(gamer->skill_experience, 0);
    }
}

// The team's budget is its level times five starters, 70 x 5 = 350. Each gamer's level is what is
// left divided by the starters still to come, cut to a whole number. His average is then taken
// off, so a strong first roll lowers the next gamer's level.
TEST_F(WorldGamersTest, TheLevelBudgetPassesWhatTheEarlierGamersLeftAndTheDivisorStaysAboveZero) {
    loadRules(8, 0, 1);
    auto initTeams = "###Ceo_List_Init_Teams_Data\nid\tteam_level\treal_licence\t\n" +
                     row({"3", "70", "true"}) + "\n";
    load(initTeams);
    addTeam(3)->real_licence = true;  // no identity re-roll draws in between
    // Positions 1 to 5 are the starters; position 6 makes the sixth gamer a substitute, outside
    // the five shares of the budget.
    for (int lane = 1; lane <= 6; ++lane)
        gamerWithContract(30 + lane, 3, lane <= 5 ? lane : 6);
    // First gamer: four rolls of 72 (average 72) -> the second gets (350 - 72) / 4 = 69.5 -> 69;
    // every later roll falls to the bottom of its range (level - 8).
    for (int i = 0; i < 4; ++i)
        random->pushFloat(72);
    CCeo_List_Init_Teams_DataDAO::generateInitGamers();
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(31)->Skill1, 72);
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(32)->Skill1, 61);  // 69 - 8
    // 217 / 3 is 72.3, cut to 72 before the margin comes off. The 64 leaves 153, the 68 then
    // leaves 85, and the 77 leaves 8.
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(33)->Skill1, 64);  // (350 - 72 - 61) / 3 - 8
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(34)->Skill1, 68);  // 153 / 2 - 8
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(35)->Skill1, 77);  // 85 / 1 - 8
    // The sixth contract gets what is left (8) over a divisor of 1, not 0: clamped to 30.
    EXPECT_EQ(DAO::Gamer_Data_Ceo->getByid(36)->Skill1, 30);
    // The best starter is captain, the other starters starters, the substitute keeps his role.
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(35)->role, "CAPTAIN");
    // The starters average 72, 61, 64, 68 and 77, so gamer 35 takes both captain fields.
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(35)->contract_role, "CAPTAIN");
    EXPECT_EQ(DAO::kyn_team_member->getByid_gamer(31)->role, "STARTER");
    EXPECT_TRUE(DAO::kyn_team_member->getByid_gamer(36)->role.str().empty());
}

TEST_F(WorldGamersTest, SalaryIsInterpolatedInTheBandAndMovedByTheNoise) {
    loadRules(0, 0, 1);
    auto gamer = gamerWithContract(9, 3);
    // Fetched once before the loop: calculeSalary changes this stored row in place, so the pointer
    // shows each new result.
    auto contract = DAO::kyn_team_member->getByid_gamer(9);
    struct Case {
        int level;
        float noise;
        float salary;
        float clause;
    };
    // Level 52 lies 0.2 into the 50 to 60 band: 1000 + 0.2 x 1000 = 1200, and the clause is 10000
    // + 0.2 x 10000 = 12000. A noise of 0.95 turns these into 1140 and 11400. Levels -5 and 130
    // are held to 0 and 100, the ends of the outer bands.
    const Case cases[] = {{52, 1.0f, 1200, 12000},  {52, 0.95f, 1140, 11400},
                          {52, 1.05f, 1260, 12600}, {-5, 1.0f, 100, 1000},
                          {130, 1.0f, 9000, 90000}, {50, 1.0f, 1000, 10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Two draws are queued, one for the salary and one for the clause.
        random->pushFloat(c.noise);
        random->pushFloat(c.noise);
        CCeo_List_Init_Teams_DataDAO::calculeSalary(*gamer, c.level);
        EXPECT_NEAR(contract->salary, c.salary, 0.01);
        EXPECT_NEAR(contract->clausule, c.clause, 0.1);
    }
}

TEST_F(WorldGamersTest, ABandOfOneLevelPricesItsMinimumInsteadOfDividingByZero) {
    load(
        "###Ceo_List_Player_Salaries\nid\tmin_level\tmax_level\tmin_salary\tmax_salary\t"
        "min_clausula\tmax_clausula\t\n" +
        row({"1", "40", "40", "500", "700", "5000", "7000"}) + "\n");
    auto gamer = gamerWithContract(9, 3);
    random->pushFloat(1);
    random->pushFloat(1);
    // The position inside this band would be 0 / 0, and a NaN would spread into the contract; the
    // band's minimum values are expected instead.
    CCeo_List_Init_Teams_DataDAO::calculeSalary(*gamer, 40);
    EXPECT_FLOAT_EQ(DAO::kyn_team_member->getByid_gamer(9)->salary, 500);
    EXPECT_FLOAT_EQ(DAO::kyn_team_member->getByid_gamer(9)->clausule, 5000);
}

// A licensed team's gamers keep their identity in each type tried here, an unlicensed team's only
// in HISTORY and MATCH_MODE, and the free agent in none.
TEST_F(WorldGamersTest, IdentitiesAreReRolledByGameTypeAndLicence) {
    struct Case {
        GameType type;
        bool unlicensedReRolled;
    };
    const Case cases[] = {{GameType::CEO_MODE, true},
                          {GameType::PRO_MODE, true},
                          {GameType::CEO_MATCH, true},
                          {GameType::HISTORY, false},
                          {GameType::MATCH_MODE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(gameTypeName(c.type));
        DAO::reset();
        DAO::createEmpty();
        // generateInitGamers takes no game type as an argument, so the current type has to be set
        // before the call.
        CurrentGameType::set(c.type);
        load(balanceText() + worldText({{1, 60, false}, {2, 60, true}}, 1));
        // Builds the league rows from the init rows, teams first, then contracts, then gamers, so
        // that generateInitGamers has rows to work on.
        for (const auto& team : *DAO::Ceo_List_Init_Teams_Data->fill())
            BDInitializer::GenerateKYNTeamData(*team, DB::KYNLeagueType::LeagueBronze, 0);
        for (const auto& contract : *DAO::Ceo_List_Init_team_members->fill())
            BDInitializer::GenerateTeamMember(*contract, -1);
        for (const auto& initGamer : *DAO::Ceo_List_Init_Gamer_Data->fill())
            BDInitializer::GenerateGamerDataCeo(*initGamer, -1);
        // Every draw is the bottom of its range: 25 > 0 makes each re-rolled gamer a woman.
        // The names stay: the fixture has no name lists.
        engine::LogCapture capture;
        CCeo_List_Init_Teams_DataDAO::generateInitGamers();
        auto sexOf = [](int id) { return DAO::Character_Bio->getByid(id)->sex; };
        // Lane 3 serves as the sample for each team. Biographies start with sex 1, so a 2 shows
        // that a re-roll took place.
        EXPECT_EQ(sexOf(gamerOf(1, 3)), c.unlicensedReRolled ? 2 : 1);
        EXPECT_EQ(sexOf(gamerOf(2, 3)), 1);
        EXPECT_EQ(sexOf(5001), 2);  // free agents in every game type
        EXPECT_EQ(DAO::Character_Bio->getByid(5001)->Name, "Gamer5001");
        EXPECT_FALSE(capture.containsPart("NOT BUILT"));
    }
}

TEST_F(WorldGamersTest, TheShareOfWomenIsAStrictComparisonWithTheDraw) {
    // The row starts with sex 2, so the first case, which expects 1, shows that the call writes
    // either outcome and does not only switch towards 2.
    load("###Character_Bio\nid\tName\tsex\t\n" + row({"8", "Sam", "2"}) + "\n");
    struct Case {
        float percentage;
        float draw;
        int sex;
    };
    // The result is 2 when the percentage is greater than the draw: 25 against 24.9 passes, 25
    // against 25 does not. A draw of 100 therefore gives 1 even at 100 percent.
    for (const auto& c : {Case{0, 0, 1}, Case{25, 25, 1}, Case{25, 24.9f, 2}, Case{100, 100, 1},
                          Case{100, 99, 2}}) {
        random->pushFloat(c.draw);
        CCeo_List_Init_Teams_DataDAO::checkConvertGamerToFemale(8, c.percentage);
        EXPECT_EQ(DAO::Character_Bio->getByid(8)->sex, c.sex)
            << c.percentage << " against " << c.draw;
    }
    engine::LogCapture capture;
    random->pushFloat(50);
    // A negative share asks for the one in the balance table. No such row is loaded, so the
    // comparison is 0 > 50, which fails and turns the 2 left by the last case into 1.
    CCeo_List_Init_Teams_DataDAO::checkConvertGamerToFemale(8, -1);  // the balance share (0)
    EXPECT_EQ(DAO::Character_Bio->getByid(8)->sex, 1);
    EXPECT_FALSE(capture.containsPart("NOT BUILT"));
    // No value is compared afterwards; the call only has to return when the id finds no row.
    CCeo_List_Init_Teams_DataDAO::checkConvertGamerToFemale(99, 50);  // no biography: nothing
}
