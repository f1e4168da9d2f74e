/*
 * Pins down how heroes are looked up by lane, how a gamer's preferred hero is chosen, and how
 * names and icon paths are built. A small table, stored out of id order and with odd lane flags,
 * is loaded before each test, so sorting and flag handling show in the results. Some queries
 * return a new list while others return the table's shared one, and the tests keep these cases
 * apart. The random draw is made predictable by a scripted source first and a fixed seed
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/catalogs/tactic_catalogs.h"
#include "data/hub/dao.h"

namespace DB {
namespace {

// Heroes stored out of id order; hero 2 plays Mid and Top, hero 6 has a Bot_Carry flag of 2,
// hero 9 no lane at all.
constexpr const char* kHeroes =
    "###Ceo_List_Heroes\n"
    "id\tloca_name\ttype\tTop\tMid\tBot_Carry\tBot_Support\tJungler\t\n"
    "5\t_hero_e\t1\t0\t0\t1\t0\t0\t\n"
    "2\t_hero_b\t2\t1\t1\t0\t0\t0\t\n"
    "7\t_hero_g\t3\t0\t0\t0\t0\t1\t\n"
    "3\t_hero_c\t3\t0\t0\t1\t0\t0\t\n"
    "6\t_hero_f\t2\t0\t0\t2\t0\t0\t\n"
    "4\t_hero_d\t1\t0\t0\t0\t0\t1\t\n"
    "9\t_hero_i\t1\t0\t0\t0\t0\t0\t\n"
    "1\t_hero_a\t2\t1\t0\t0\t0\t0\t\n\n"
    "###Ceo_List_Hero_Skills\n"
    "id\tlocale\t\n"
    "7\t_hero_skill_rush\t\n\n";

// Keeps the order of the list, so comparing the result checks the sorting as well as the contents.
std::vector<int> idsOf(const CCeo_List_HeroesDAO::List& heroes) {
    std::vector<int> ids;
    for (const auto& hero : heroes)
        ids.push_back(hero->id);
    return ids;
}

class HeroesTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        load(kHeroes);
    }
    // The tests dereference the result directly, so pass only ids that are in the loaded table.
    CCeo_List_HeroesPtr hero(int id) { return DAO::Ceo_List_Heroes->getByid(id); }
};

// Hero 2 has both Top and Mid set and is listed under 1 and under 2. No row sets Bot_Support, so
// position 5 gives an empty list and not a null one. Heroes 6 and 9 turn up in no lane at all.
TEST_F(HeroesTest, HeroesOfAPositionAreTheLaneFlaggedOneSortedById) {
    struct Case {
        int position;
        std::vector<int> ids;
    };
    for (const Case& c : std::vector<Case>{{1, {1, 2}},
                                           {2, {2}},
                                           {3, {3, 5}},  // hero 6 is flagged 2, not 1
                                           {4, {4, 7}},
                                           {5, {}}}) {
        EXPECT_EQ(idsOf(*CCeo_List_HeroesDAO::getHeroesByPosition(c.position)), c.ids)
            << "position " << c.position;
    }
    // A lane query hands out a new list: the shared one keeps the table order.
    EXPECT_EQ(idsOf(*DAO::Ceo_List_Heroes->fill()), (std::vector<int>{5, 2, 7, 3, 6, 4, 9, 1}));
}

// Position 0 applies no lane filter and returns the shared list, sorted in place. Code that holds
// that list, or asks for it later, then sees id order instead of the table's order.
TEST_F(HeroesTest, AnyOtherPositionSortsTheSharedListItself) {
    auto shared = DAO::Ceo_List_Heroes->fill();
    auto all = CCeo_List_HeroesDAO::getHeroesByPosition(0);
    // Compares the pointers, so this proves it is the very same list and not an equal copy.
    EXPECT_EQ(all, shared);
    EXPECT_EQ(idsOf(*DAO::Ceo_List_Heroes->fill()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9}));
}

// The lanes are tried in turn and 5 is what remains when none is flagged exactly 1. Heroes 6 and 9
// therefore report position 5, although the lane query for 5 does not list them.
TEST_F(HeroesTest, OwnPositionIsTheFirstFlaggedLane) {
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero(2)), 1);  // Top before Mid
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero(5)), 3);
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero(4)), 4);
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero(6)), 5);  // a flag of 2 does not count
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroPosition(*hero(9)), 5);
}

TEST_F(HeroesTest, PreferredHeroFollowsTheCurrentPosition) {
    CGamer_Data_Ceo gamer;
    gamer.favourite_hero_top = 1;
    gamer.favourite_hero_mid = 2;
    gamer.favourite_hero_bot = 3;
    gamer.favourite_hero_jungler = 4;
    // No hero has id 99. Position 5 then yields no hero at all: a favourite that is set but not
    // found is not replaced by a random draw.
    gamer.favourite_hero_support = 99;
    struct Case {
        int position;
        int hero;  // 0: none
    };
    // Positions 0 and 6 are outside the five lanes and fall back to the top favourite, hero 1.
    for (const Case& c :
         std::vector<Case>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {6, 1}, {0, 1}}) {
        gamer.current_position = c.position;
        auto preferred = CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(gamer);
        EXPECT_EQ(preferred ? preferred->id : 0, c.hero) << "position " << c.position;
    }
}

TEST_F(HeroesTest, WithoutAFavouriteTheHeroIsDrawnFromIdsOneToNineteen) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    // The scripted value is the drawn id itself. Hero 7 is a Jungler while the gamer's position is
    // 3, so the draw pays no regard to the lane.
    scripted->pushInt(7);
    engine::Random::setSource(std::move(scripted));
    // The favourites are left at their defaults, which count as having none and so lead to the
    // draw.
    CGamer_Data_Ceo gamer;
    gamer.current_position = 3;
    auto preferred = CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(gamer);
    ASSERT_TRUE(preferred);
    EXPECT_EQ(preferred->id, 7);

    // The draw is from [1, 20): over many draws, every id is 1 to 19.
    engine::Random::seed(3);
    DAO::Ceo_List_Heroes->clear();
    // The table runs past 19 on purpose: a draw of 20 to 25 would find a hero and fail the upper
    // bound. Every id from 1 to 19 exists, so the result below can be dereferenced.
    for (int id = 1; id <= 25; ++id) {
        auto row = std::make_shared<CCeo_List_Heroes>();
        row->id = id;
        DAO::Ceo_List_Heroes->save(row);
    }
    for (int i = 0; i < 200; ++i) {
        int id = CCeo_List_HeroesDAO::GetPreferredHeroForCurrentPosition(gamer)->id;
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 19);
    }
}

TEST_F(HeroesTest, NamesAndSkillTexts) {
    // Keys without a text come back as the keys themselves.
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroName(*hero(1)), "_hero_a");
    EXPECT_EQ(CCeo_List_HeroesDAO::getHeroDescription(*hero(1)), "_hero_a_desc");
    EXPECT_EQ(CCeo_List_Hero_SkillsDAO::GetSkillName(7), "_hero_skill_rush");
    EXPECT_EQ(CCeo_List_Hero_SkillsDAO::GetSkillDesc(7), "_hero_skill_rush_desc");

    // The capture has to exist before the lookup, or the warning would be logged unseen. An
    // unknown skill gives an empty name and a warning that carries its id.
    engine::LogCapture cap;
    EXPECT_EQ(CCeo_List_Hero_SkillsDAO::GetSkillName(8), "");
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning, "Hero skill not found: 8"));
}

TEST_F(HeroesTest, IconPathsHaveTwoDigits) {
    struct Case {
        int id;
        const char* hero;
        const char* tactical;
    };
    // 9 and 10 lie on either side of the padding: 9 becomes 09 while 10 stays as it is.
    for (const Case& c : std::vector<Case>{
             {7, "Skills_Heroes/ico_heroes_skill_07", "Skills_Tactical/ico_tactical_skill_07"},
             {9, "Skills_Heroes/ico_heroes_skill_09", "Skills_Tactical/ico_tactical_skill_09"},
             {10, "Skills_Heroes/ico_heroes_skill_10", "Skills_Tactical/ico_tactical_skill_10"},
             {19, "Skills_Heroes/ico_heroes_skill_19", "Skills_Tactical/ico_tactical_skill_19"}}) {
        EXPECT_EQ(CCeo_List_Hero_SkillsDAO::GetIcon(c.id).path, c.hero);
        EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetTacticalSkillSprite(c.id).path, c.tactical);
    }
    EXPECT_EQ(CCeo_List_Tacticals_SkillsDAO::GetTacticSkillHiddenSprite().path,
              "Skills_Tactical/ico_tactical_skill_hidden");
}

}  // namespace
}  // namespace DB
