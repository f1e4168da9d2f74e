/*
 * Tests tactic experience, club averages, hero rankings and recommendations, and the stats built
 * from priorities. Tables are loaded from small tab-separated texts, and a tactic with id 3 links
 * the averages to the domain rows created per gamer. Experience turns into levels through a curve,
 * the levels into club averages, and those into the prediction for the next training. On the other
 * path, a lane's attack and defense rankings feed the balance ranking, and the tactic type decides
 * which hero is recommended. Tests that read the curve load its multiplier first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/stats_change_log.h"
#include "data/hub/dao.h"

using core::CurrentGameType;
using core::GameType;

namespace DB {
namespace {

// A small lane fixture. Scores (attack + nexus attack + skill offsets, defense + nexus defense
// + skill offsets):
//   Top: 1 (15, 1), 2 (12, 20), 7 (9, 6), 3 (8, 13)
//     attack 1 2 7 3, defense 2 3 7 1, balance (index sums, largest first) 7 3 1 2
//   Bot_Carry: 4 (10, 2), 5 (6, 8), 6 (11, 4); hero 8 has a Bot_Carry flag of 2
//     attack 6 4 5, defense 5 6 4, balance 4 5 6
constexpr const char* kLanes =
    "###Ceo_List_Heroes\n"
    "id\tattack\tdefense\tnexus_attack\tnexus_defense\tTop\tBot_Carry\tskill1Id\tskill2Id\t\n"
    "1\t10\t1\t0\t0\t1\t0\t1\t0\t\n"
    "2\t12\t20\t0\t0\t1\t0\t0\t0\t\n"
    "3\t8\t9\t0\t0\t1\t0\t0\t2\t\n"
    "4\t10\t2\t0\t0\t0\t1\t0\t0\t\n"
    "5\t6\t8\t0\t0\t0\t1\t0\t0\t\n"
    "6\t8\t4\t3\t0\t0\t1\t0\t0\t\n"
    "7\t9\t6\t0\t0\t1\t0\t0\t0\t\n"
    "8\t99\t99\t0\t0\t0\t2\t0\t0\t\n\n"
    "###Ceo_List_Hero_Skills\nid\tattack_offset\tnexus_defense_offset\t\n"
    "1\t5\t0\t\n2\t0\t4\t\n\n";

// An empty slot becomes 0, so a role without a hero keeps its place in the list.
std::vector<int> idsOf(const CCeo_Tactics_QorDAO::HeroList& heroes) {
    std::vector<int> ids;
    for (const auto& hero : heroes)
        ids.push_back(hero ? hero->id : 0);
    return ids;
}

class TacticsTest : public CatalogTest {
  protected:
    void useMultiplier(float m) {
        load("###Ceo_GameBalance\nid\tvalue\t\ngb_Team_Training_Tactica_exp_multiplier\t" +
             std::to_string(m) + "\t\ngb_Team_Training_Tactica_up\t500\t\n\n");
    }

    static CCeo_Tactics_Qor tacticOf(const char* type) {
        CCeo_Tactics_Qor tactic;
        tactic.id = 3;
        tactic.tactic_type = DbString(type);
        return tactic;
    }

    // Gamers 1..n with the given domains of tactic 3.
    static CCeo_Tactics_QorDAO::GamerList gamersWith(const std::vector<float>& domains) {
        CCeo_Tactics_QorDAO::GamerList gamers;
        int id = 0;
        for (float domain : domains) {
            auto gamer = std::make_shared<CGamer_Data_Ceo>();
            gamer->id = ++id;
            // Writing through the returned row sets the stored domain; the 3 has to equal the id
            // given by tacticOf, or the averages would look at other rows.
            CCeo_Gamer_Tactic_DomainDAO::getOrCreateTacticDomain(3, id)->domain = domain;
            gamers.push_back(gamer);
        }
        return gamers;
    }
};

TEST_F(TacticsTest, LevelCurve) {
    useMultiplier(1.5f);
    std::vector<int> needs;
    for (int k = 0; k < 4; ++k)
        needs.push_back(CCeo_Gamer_Tactic_DomainDAO::calculeReqExp(k));
    // The need for the next level is 1000 * 1.5^k, so 1000 and 1500 are used up at 2500, where
    // level 2 begins.
    EXPECT_EQ(needs, (std::vector<int>{1000, 1500, 2250, 3375}));

    struct Case {
        float domain;
        int level;
        float fractional;
        float bar;
    };
    // Only whole points count towards the fraction: 999.9 gives 999 / 1000 = 0.999, and 2499.9
    // leaves 1499 of 1500. The bar is the fractional level without its whole part, so it drops to
    // 0 on each new level.
    for (const Case& c :
         std::vector<Case>{{0.0f, 0, 0.0f, 0.0f},
                           {999.9f, 0, 0.999f, 0.999f},
                           {1000.0f, 1, 1.0f, 0.0f},
                           {2000.0f, 1, 1.0f + 1000.0f / 1500.0f, 1000.0f / 1500.0f},
                           {2499.9f, 1, 1.0f + 1499.0f / 1500.0f, 1499.0f / 1500.0f},
                           {2500.0f, 2, 2.0f, 0.0f}}) {
        EXPECT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(c.domain), c.level) << c.domain;
        EXPECT_FLOAT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevelFloat(c.domain),
                        c.fractional)
            << c.domain;
        EXPECT_FLOAT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculePercentageBar(c.domain), c.bar)
            << c.domain;
    }
}

TEST_F(TacticsTest, TheMultiplierIsReadOncePerRun) {
    useMultiplier(1.5f);
    EXPECT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculeReqExp(1), 1500);
    useMultiplier(2.0f);
    // The table now says 2.0, which would make this need 2000, but the value read first stays in
    // use.
    EXPECT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculeReqExp(1), 1500);
    EXPECT_FLOAT_EQ(CCeo_Gamer_Tactic_DomainDAO::multiplier(), 1.5f);
}

TEST_F(TacticsTest, AShrinkingCurveStopsAtTheLevelReached) {
    // 1000, 500, 250, 125, 62, 31, 15, 7, 3, 1, then 0 from level 10 on (1994 in all).
    useMultiplier(0.5f);
    engine::LogCapture cap;
    // After the 1994 points of ten levels 998006 remain, and a need of 0 never lowers them, so the
    // walk must end by itself here.
    EXPECT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(1000000.0f), 10);
    EXPECT_FLOAT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevelFloat(1000000.0f), 10.0f);
    EXPECT_FLOAT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculePercentageBar(1000000.0f), 0.0f);
    EXPECT_TRUE(cap.containsPart("Tactic level curve takes no experience from level 10 on"));
    // Below the stall the walk is the ordinary one.
    EXPECT_EQ(CCeo_Gamer_Tactic_DomainDAO::calculateDomainLevel(1600.0f), 2);
}

TEST_F(TacticsTest, ClubAveragesOverTheMembers) {
    useMultiplier(1.5f);
    // Levels 1, 1, 2, 2, 2.
    auto gamers = gamersWith({1000, 2000, 2500, 3000, 4000});
    CCeo_Tactics_Qor tactic = tacticOf("balanced");
    // The levels sum to 8 over 5 members, and 1.6 is cut to 1.
    EXPECT_EQ(CCeo_Tactics_QorDAO::avgDomainOf(tactic, gamers), 1);
    EXPECT_EQ(CCeo_Tactics_QorDAO::avgDomainPreviousOf(tactic, gamers, {}), 1);
    float fractional = (1.0f + (1.0f + 1000.0f / 1500.0f) + 2.0f + (2.0f + 500.0f / 2250.0f) +
                        (2.0f + 1500.0f / 2250.0f)) /
                       5.0f;
    EXPECT_FLOAT_EQ(CCeo_Tactics_QorDAO::avgDomainFloatOf(tactic, gamers), fractional);

    // Before a training that gave gamers 1 and 2 their first level: 0, 0, 2, 2, 2.
    auto change = [](int gamerId, float amount) {
        auto row = std::make_shared<CCeo_Stats_Change_Log>();
        row->id_gamer = gamerId;
        row->tactic_amount = amount;
        return row;
    };
    // Each amount is taken off the present domain before the level is worked out: 1000 - 500 and
    // 2000 - 1500 both give 500, level 0. The average is then 6 / 5, cut to 1.
    CCeo_Tactics_QorDAO::ChangeList changes{change(1, 500), change(2, 1500), change(1, 0)};
    EXPECT_EQ(CCeo_Tactics_QorDAO::avgDomainPreviousOf(tactic, gamers, changes), 1);
    // Gamer 3 falls from 2500 to 500 as well, leaving 4 / 5, cut to 0. This also depends on gamer
    // 1's row of 0 not replacing the 500, which would make it 5 / 5.
    changes.push_back(change(3, 2000));
    EXPECT_EQ(CCeo_Tactics_QorDAO::avgDomainPreviousOf(tactic, gamers, changes), 0);

    // An empty club gives 0 instead of a division by zero.
    EXPECT_EQ(CCeo_Tactics_QorDAO::avgDomainOf(tactic, {}), 0);
    EXPECT_FLOAT_EQ(CCeo_Tactics_QorDAO::avgDomainFloatOf(tactic, {}), 0.0f);
    // Each member's row exists once.
    EXPECT_EQ(DAO::Ceo_Gamer_Tactic_Domain->count(), 5u);
}

TEST_F(TacticsTest, NextTrainingPrediction) {
    useMultiplier(1.5f);  // a training adds 500 to every member
    CCeo_Tactics_Qor tactic = tacticOf("balanced");
    // Levels 0, 0 → 1, 1 after the training.
    EXPECT_TRUE(CCeo_Tactics_QorDAO::willLevelUpInNextTrainOf(tactic, gamersWith({600, 700})));
    // gamersWith numbers its gamers from 1 on each call, so the rows of the first pair are removed
    // before the next pair reuses the ids.
    DAO::Ceo_Gamer_Tactic_Domain->clear();
    // Levels 0, 0 → 1, 0: whole average 0 either way.
    EXPECT_FALSE(CCeo_Tactics_QorDAO::willLevelUpInNextTrainOf(tactic, gamersWith({600, 0})));
    EXPECT_FALSE(CCeo_Tactics_QorDAO::willLevelUpInNextTrainOf(tactic, {}));
}

TEST_F(TacticsTest, NoAverageInTheClubMatchGameType) {
    // The game type is set globally before the queries, as these take the tactic alone and no
    // member list.
    CurrentGameType::set(GameType::CEO_MATCH);
    CCeo_Tactics_Qor tactic = tacticOf("balanced");
    EXPECT_EQ(CCeo_Tactics_QorDAO::getMyTeamAvgDomain(tactic), 0);
    EXPECT_FLOAT_EQ(CCeo_Tactics_QorDAO::getMyTeamAvgDomainFloat(tactic), 0.0f);
}

TEST_F(TacticsTest, RankingsOfALane) {
    load(kLanes);
    auto attack =
        CCeo_Tactics_QorDAO::GenerateBestAttackHeroesRanking(nullptr, DB::CEOPosition::Top);
    auto defense =
        CCeo_Tactics_QorDAO::GenerateBestDefenseHeroesRanking(nullptr, DB::CEOPosition::Top);
    EXPECT_EQ(idsOf(attack), (std::vector<int>{1, 2, 7, 3}));
    EXPECT_EQ(idsOf(defense), (std::vector<int>{2, 3, 7, 1}));
    // Index sums: hero 1 has 0 + 3, 2 has 1 + 0, 7 has 2 + 2, 3 has 3 + 1. Heroes 7 and 3 tie at 4
    // and keep their attack order.
    EXPECT_EQ(idsOf(CCeo_Tactics_QorDAO::GenerateBestBalanceHeroesRanking(attack, defense)),
              (std::vector<int>{7, 3, 1, 2}));
    // Mirrored rankings give every hero the same value: the attack order stays.
    auto mirrored = attack;
    std::reverse(mirrored.begin(), mirrored.end());
    EXPECT_EQ(idsOf(CCeo_Tactics_QorDAO::GenerateBestBalanceHeroesRanking(attack, mirrored)),
              idsOf(attack));
    // Hero 8 would lead with 99, but its flag is 2, which does not count as playing the lane. Hero
    // 6 leads through its nexus attack, 8 + 3 = 11.
    EXPECT_EQ(idsOf(CCeo_Tactics_QorDAO::GenerateBestAttackHeroesRanking(
                  nullptr, DB::CEOPosition::Bot_Carry)),
              (std::vector<int>{6, 4, 5}));
    EXPECT_TRUE(CCeo_Tactics_QorDAO::GenerateBestAttackHeroesRanking(nullptr, DB::CEOPosition::None)
                    .empty());
}

TEST_F(TacticsTest, RecommendedHeroByTacticTypeAndRole) {
    load(kLanes);
    struct Case {
        const char* type;
        int top;
        int bottom;
    };
    // Read against the lane orders: 1 and 6 lead in attack, 2 and 4 are second; 2 and 5 lead in
    // defense, 3 and 6 are second. So aggressive_bot pairs the attack leader at the bottom with
    // the second defender on top.
    for (const Case& c : std::vector<Case>{{"balanced", 1, 6},
                                           {"aggressive", 2, 4},
                                           {"defensive", 3, 6},
                                           {"balanced_agresive", 2, 4},
                                           {"balanced_defensive", 3, 6},
                                           {"very_defensive", 2, 5},
                                           {"very_aggressive", 1, 6},
                                           {"aggressive_bot", 3, 6},
                                           {"defensive_bot", 2, 5}}) {
        CCeo_Tactics_Qor tactic = tacticOf(c.type);
        auto top =
            CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(&tactic, DB::CEOPosition::Top);
        auto bottom = CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(
            &tactic, DB::CEOPosition::Bot_Carry);
        EXPECT_EQ(top ? top->id : 0, c.top) << c.type;
        EXPECT_EQ(bottom ? bottom->id : 0, c.bottom) << c.type;
    }

    // Five roles in the order Top, Mid, Bot_Carry, Bot_Support, Jungler (no heroes in three).
    CCeo_Tactics_Qor tactic = tacticOf("very_aggressive");
    EXPECT_EQ(idsOf(CCeo_Tactics_QorDAO::GetRecommendedHeroesForTactic(&tactic)),
              (std::vector<int>{1, 0, 6, 0, 0}));
}

TEST_F(TacticsTest, AnUnknownTacticTypeRecommendsNothing) {
    load(kLanes);
    // Names must match exactly: a capital letter, a number, a leading space and an empty text are
    // refused. A new capture per round keeps an earlier message from satisfying the check.
    for (const char* type : {"Balanced", "7", " balanced", ""}) {
        engine::LogCapture cap;
        CCeo_Tactics_Qor tactic = tacticOf(type);
        EXPECT_FALSE(
            CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(&tactic, DB::CEOPosition::Top));
        EXPECT_TRUE(
            cap.contains(engine::LogLevel::Error, std::string("unknown tactic type: ") + type));
    }
}

TEST_F(TacticsTest, PrioritiesBuildTheTacticStats) {
    load(
        "###Ceo_List_Tactic_Priorities\nid\thero_attack\thero_defense\tiniciative\t\n"
        "1\t10\t2\t5\t\n2\t0\t0\t0\t\n3\t5\t1\t0\t\n4\t0\t10\t10\t\n\n");
    CCeo_Tactics_Qor tactic;
    tactic.priority_01 = 1;
    tactic.priority_02 = 2;
    tactic.priority_03 = 3;
    tactic.priority_04 = 4;
    auto stats = CCeo_List_Tactic_PrioritiesDAO::GetTacticStats(tactic);
    EXPECT_FLOAT_EQ(stats.hero_attack, 13.0f);  // 10 x 1.0 + 5 x 0.6
    // Priorities 1, 3 and 4 count with 1.0, 0.6 and 0.4: 2 + 1 * 0.6 + 10 * 0.4 = 6.6. Row 2 is
    // all zeros, so the second weight does not show in the sums.
    EXPECT_FLOAT_EQ(stats.hero_defense, 2.0f + 0.6f + 4.0f);
    EXPECT_FLOAT_EQ(stats.iniciative, 5.0f + 4.0f);
    EXPECT_FLOAT_EQ(stats.core_attack, 0.0f);

    tactic.priority_02 = 99;  // no such priority: adds nothing
    EXPECT_FLOAT_EQ(CCeo_List_Tactic_PrioritiesDAO::GetTacticStats(tactic).hero_attack, 13.0f);
}

TEST_F(TacticsTest, TacticalSkillTexts) {
    load("###Ceo_List_Tacticals_Skills\nid\tlocale\tamount\t\n4\t_ts_quick\t2\t\n\n");
    // The three results come from the row's locale, two of them with a suffix; id 5 has no row and
    // gives an empty text.
    EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetSkillName(4), "_ts_quick");
    EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetSkillDesc(4), "_ts_quick_desc");
    EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetSkillShortDesc(4), "_ts_quick_effect_desc");
    EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetSkillShortDesc(5), "");
}

TEST_F(TacticsTest, TrainingTacticsAreTheVisibleOnes) {
    load("###Ceo_Tactics_Qor\nid\tvisible\t\n1\t1\t\n2\t0\t\n3\t1\t\n\n");
    std::vector<int> ids;
    for (const auto& tactic : CCeo_Tactics_QorDAO::getMyTeamTrainingTactics())
        ids.push_back(tactic->id);
    // Row 2 has visible 0 and is left out; the rest keep their table order.
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace DB
