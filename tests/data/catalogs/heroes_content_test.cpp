/*
 * Checks the shipped hero, skill and tactic tables against what the game code expects of them,
 * using the real data and texts and not a small made-up table. The tests follow the links between
 * tables: heroes to their two skills, tactics to priorities and tactical skills, and both through
 * the lane helpers. Text keys are built from a row's locale plus a suffix and handed to
 * expectText. Lookups that are dereferenced later use ASSERT, so one missing row ends that test
 * instead of crashing the run.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog_fixture.h"
#include "core/localization/locale_manager.h"
#include "data/catalogs/ceo_position.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/catalogs/tactics.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/shipped_content.h"
#include "engine/core/resources.h"

namespace DB {
namespace {

// The shipped game data and new-game state, and the shipped texts by key (English, Spanish).
class ShippedHeroesContent : public ShippedContent<CatalogTest> {};

// The five lanes that the lane lists and the tactic recommendations are both run through. Their
// order does not matter, but a lane left out here would go untested in both places.
constexpr DB::CEOPosition kRoles[] = {DB::CEOPosition::Top, DB::CEOPosition::Mid,
                                      DB::CEOPosition::Bot_Carry, DB::CEOPosition::Jungler,
                                      DB::CEOPosition::Bot_Support};

TEST_F(ShippedHeroesContent, HeroesFillEveryLane) {
    auto heroes = DAO::Ceo_List_Heroes->fill();
    // Besides asking for a broad choice, this stops the test on an empty table, where reading the
    // first and last id below would be undefined.
    ASSERT_GE(heroes->size(), 40u);
    std::set<int> ids;
    for (const auto& hero : *heroes) {
        ids.insert(hero->id);
        // The flags are added as numbers, so two lanes flagged 1 and a single lane flagged 2 both
        // give 2 and fail.
        int lanes = hero->Top + hero->Mid + hero->Bot_Carry + hero->Jungler + hero->Bot_Support;
        // One lane each, so that a hero counts for the lane it is listed in.
        EXPECT_EQ(lanes, 1) << hero->id;
        EXPECT_TRUE(hero->type >= 1 && hero->type <= 3) << hero->id;
        EXPECT_NE(hero->skill1Id, hero->skill2Id) << hero->id;
        EXPECT_TRUE(DAO::Ceo_List_Hero_Skills->getByid(hero->skill1Id)) << hero->id;
        EXPECT_TRUE(DAO::Ceo_List_Hero_Skills->getByid(hero->skill2Id)) << hero->id;
        expectText(hero->loca_name.str());
        expectText(hero->loca_name.str() + "_desc");
    }
    // The preferred-hero draw takes ids 1 to 19.
    EXPECT_EQ(*ids.begin(), 1);
    // With the smallest id at 1, a largest id equal to the number of distinct ids means there are
    // no gaps. Ids 1, 2 and 4 would give a largest of 4 against a count of 3.
    EXPECT_EQ(*ids.rbegin(), static_cast<int>(ids.size()));
    for (DB::CEOPosition role : kRoles) {
        auto lane = CCeo_List_HeroesDAO::getHeroesByPosition(static_cast<int>(role));
        // Six bans and both sides' picks still leave a choice in any lane.
        EXPECT_GE(lane->size(), 10u) << enumName(role);
        for (const auto& hero : *lane)
            EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero), static_cast<int>(role));
    }
}

TEST_F(ShippedHeroesContent, SkillsOneToNineteen) {
    // Hero skills and tactical skills are separate tables that share the id range 1 to 19, so one
    // loop covers both. A tactical skill needs a third text, the one for its effect.
    for (int id = 1; id <= 19; ++id) {
        auto hero = DAO::Ceo_List_Hero_Skills->getByid(id);
        ASSERT_TRUE(hero) << id;
        EXPECT_TRUE(hero->chance >= 0 && hero->chance <= 100) << id;
        expectText(hero->locale.str());
        expectText(hero->locale.str() + "_desc");
        auto tactical = DAO::Ceo_List_Tacticals_Skills->getByid(id);
        ASSERT_TRUE(tactical) << id;
        expectText(tactical->locale.str());
        expectText(tactical->locale.str() + "_desc");
        expectText(tactical->locale.str() + "_effect_desc");
    }
}

TEST_F(ShippedHeroesContent, TacticsRecommendAHeroOfEveryLane) {
    auto tactics = DAO::Ceo_Tactics_Qor->fill();
    ASSERT_GE(tactics->size(), 8u);
    EXPECT_TRUE(DAO::Ceo_Tactics_Qor->getByid(1));  // the fallback of the recommendations
    // Index 7 is the eighth entry in table order, not the row with id 7. The size check above
    // guarantees that the entry exists.
    EXPECT_TRUE((*tactics)[7]);                     // the club's first tactic
    EXPECT_FALSE(CCeo_Tactics_QorDAO::getMyTeamTrainingTactics().empty());
    for (const auto& tactic : *tactics) {
        // Adds the tactic's id to every failure in this pass, including those raised inside
        // expectText, which does not know the tactic.
        SCOPED_TRACE(tactic->id);
        for (int priority :
             {tactic->priority_01, tactic->priority_02, tactic->priority_03, tactic->priority_04}) {
            auto row = DAO::Ceo_List_Tactic_Priorities->getByid(priority);
            ASSERT_TRUE(row) << priority;
            expectText(row->loca_name.str());
        }
        EXPECT_TRUE(DAO::Ceo_List_Tacticals_Skills->getByid(tactic->tactic_1_id));
        EXPECT_TRUE(DAO::Ceo_List_Tacticals_Skills->getByid(tactic->tactic_2_id));
        expectText(tactic->Locale.str());
        expectText(tactic->Locale.str() + "_desc");
        expectText(tactic->tactic_type_locale.str());
        for (DB::CEOPosition role : kRoles) {
            // The recommendation has to come back non-null for each lane, and the hero's own lane
            // must be the one asked for. A tactic whose priorities match no hero of a lane would
            // show up here.
            auto hero = CCeo_Tactics_QorDAO::GetRecommendedHeroForTacticByRole(tactic.get(), role);
            ASSERT_TRUE(hero) << enumName(role);
            EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero), static_cast<int>(role));
        }
        // A tactic's stats fit the screens' bars (50, and 20 for initiative).
        auto stats = CCeo_List_Tactic_PrioritiesDAO::GetTacticStats(*tactic);
        for (float stat :
             {stats.hero_attack, stats.hero_defense, stats.core_attack, stats.core_defense})
            EXPECT_LE(stat, 50.0f);
        EXPECT_LE(stats.iniciative, 20.0f);
    }
}

TEST_F(ShippedHeroesContent, LevelCurvesEnd) {
    // Steps that cost nothing would stop the level walks.
    EXPECT_GE(CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(1), 1);
    EXPECT_GE(CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(2), 1);
    EXPECT_GE(DAO::Ceo_GameBalance->gb_Team_Training_Tactica_exp_multiplier.value(), 1.0f);
    // Round trip through both directions of the curve: the experience total for level 5, turned
    // back into a level, must give exactly 5. This holds only if reaching the total itself is
    // enough and nothing more is needed.
    EXPECT_EQ(CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(
                  CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(5)),
              5);
}

}  // namespace
}  // namespace DB
