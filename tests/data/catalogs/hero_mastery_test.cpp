/*
 * Checks a gamer's mastery of heroes: the experience curve, the unlocks it gives, the row kept per
 * gamer and hero, and the choices and resets built on those rows. Each test loads a small curve
 * and seven heroes, then works on the shared Ceo_Gamer_Domain table through CCeo_Gamer_DomainDAO.
 * Levels are worked out from the stored experience total, so tests set totals and read levels
 * back. Asking for a pair that has no row creates one, which is why several checks count rows. The
 * larger tests compare the indexed finders with plain scans while rows come and go.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog_fixture.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/heroes.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"

using club::CEONotificationType;

namespace DB {
namespace {

// b = 100 and m = trunc(100 x 0.5) = 50: thresholds 100, 150, 250, 400, 600 (and 850 for 6).
constexpr const char* kCurve =
    "###Ceo_GameBalance\nid\tvalue\t\n"
    "gb_hero_exp_req_base\t100\t\ngb_hero_exp_req_multiplier\t0.5\t\n\n";

// Top heroes 1, 2, 7, 3 and bottom carries 4, 5, 6; tactic 1 recommends by attack.
//   Top attack: 1 (15), 2 (12), 7 (9), 3 (8)
constexpr const char* kHeroes =
    "###Ceo_List_Heroes\n"
    "id\ttype\tattack\tdefense\tnexus_attack\tnexus_defense\tTop\tBot_Carry\tskill1Id\t\n"
    "1\t2\t10\t1\t0\t0\t1\t0\t1\t\n"
    "2\t2\t12\t20\t0\t0\t1\t0\t0\t\n"
    "3\t1\t8\t9\t0\t4\t1\t0\t0\t\n"
    "4\t3\t10\t2\t0\t0\t0\t1\t0\t\n"
    "5\t1\t6\t8\t0\t0\t0\t1\t0\t\n"
    "6\t3\t8\t4\t3\t0\t0\t1\t0\t\n"
    "7\t3\t9\t6\t0\t0\t1\t0\t0\t\n\n"
    "###Ceo_List_Hero_Skills\nid\tattack_offset\t\n1\t5\t\n\n"
    "###Ceo_Tactics_Qor\nid\ttactic_type\t\n1\tvery_aggressive\t\n2\tvery_defensive\t\n\n";

// Gamer 500 lives in memory only; most tests need just his id, because mastery rows refer to
// gamers by number.
class HeroMasteryTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        load(kCurve);
        load(kHeroes);
        gamer.id = 500;
    }

    // Creates the row when the pair has none, so even a read through this helper can add to the
    // table. Tests that count rows have to allow for that.
    CCeo_Gamer_DomainPtr row(int heroId) { return CCeo_Gamer_DomainDAO::getDomain(500, heroId); }
    void setExp(int heroId, int exp) { row(heroId)->domain_exp_points = exp; }

    CGamer_Data_Ceo gamer;
};

TEST_F(HeroMasteryTest, LevelCurve) {
    std::vector<int> needs;
    std::vector<int> thresholds;
    for (int level = 0; level <= 5; ++level) {
        needs.push_back(CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(level));
        thresholds.push_back(CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(level));
    }
    // Level 1 costs the base of 100; from level 2 on the cost is 50 x (level - 1), so level 5
    // takes 200. The thresholds are the running sums: 100 + 50 + 100 + 150 + 200 = 600.
    EXPECT_EQ(needs, (std::vector<int>{0, 100, 50, 100, 150, 200}));
    EXPECT_EQ(thresholds, (std::vector<int>{0, 100, 150, 250, 400, 600}));
    // Levels of zero and below cost nothing, so callers need not filter them first.
    EXPECT_EQ(CCeo_Gamer_DomainDAO::CalculateExpNeededForLevel(-3), 0);

    struct Case {
        int total;
        int level;
        int unspent;
    };
    // Reaching a threshold exactly grants the level. A total of 599 is one short of level 5: it
    // stays at level 4, and 599 - 400 = 199 is unspent.
    for (const Case& c : std::vector<Case>{
             {0, 0, 0}, {99, 0, 99}, {100, 1, 0}, {149, 1, 49}, {599, 4, 199}, {600, 5, 0}}) {
        // Starts at a value that no case expects, so a call that failed to write the output would
        // be noticed.
        int unspent = -1;
        EXPECT_EQ(CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(c.total, unspent), c.level)
            << c.total;
        EXPECT_EQ(unspent, c.unspent) << c.total;
    }
}

TEST_F(HeroMasteryTest, ACurveWithoutGrowthStopsAtTheLevelReached) {
    load("###Ceo_GameBalance\nid\tvalue\t\ngb_hero_exp_req_multiplier\t0\t\n\n");
    engine::LogCapture cap;
    int unspent = 0;
    // With a multiplier of 0 the step trunc(100 x 0) is 0 and level 2 costs nothing, so spending
    // experience level by level would never run out. The climb ends at level 1 instead, with 5000
    // - 100 = 4900 unspent and a log entry.
    EXPECT_EQ(CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(5000, unspent), 1);
    EXPECT_EQ(unspent, 4900);
    EXPECT_TRUE(cap.containsPart("Hero mastery curve takes no experience from level 2"));
}

TEST_F(HeroMasteryTest, LevelsUnlockSkillsAndBonusSteps) {
    struct Case {
        int total;
        bool first;
        bool second;
        int bonuses;
    };
    // The totals are the thresholds of levels 0 to 6. The first skill opens at level 2 and the
    // second at level 4, while the bonus steps come at levels 1, 3 and 5. The total for level 6
    // adds no further step.
    for (const Case& c : std::vector<Case>{{0, false, false, 0},
                                           {100, false, false, 1},
                                           {150, true, false, 1},
                                           {250, true, false, 2},
                                           {400, true, true, 2},
                                           {600, true, true, 3},
                                           {850, true, true, 3}}) {
        setExp(1, c.total);
        EXPECT_EQ(CCeo_Gamer_DomainDAO::IsFirstSkillUnlocked(500, 1), c.first) << c.total;
        EXPECT_EQ(CCeo_Gamer_DomainDAO::IsSecondSkillUnlocked(500, 1), c.second) << c.total;
        EXPECT_EQ(CCeo_Gamer_DomainDAO::GetDomainLevelBonuses(500, 1), c.bonuses) << c.total;
    }
}

TEST_F(HeroMasteryTest, RowsAreMadeOncePerGamerAndHero) {
    EXPECT_EQ(CCeo_Gamer_DomainDAO::GetDomainLevel(500, 3), 0);
    auto first = row(3);
    // The second request gives the same row object, not an equal copy, so a change made through
    // one pointer is seen through the other.
    EXPECT_EQ(row(3), first);
    EXPECT_EQ(DAO::Ceo_Gamer_Domain->count(), 1u);
    EXPECT_EQ(CCeo_Gamer_DomainDAO::GetUnspentDomainExpPoints(500, 3), 0);

    engine::LogCapture cap;
    // Hero 0 is reported as an error, but the row is still created, which raises the count to 2.
    CCeo_Gamer_DomainDAO::getDomain(500, 0);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error,
                             " Gamer_Domain saved con id_domain(id_hero) 0 !!!!! gamerId 500"));
    EXPECT_EQ(DAO::Ceo_Gamer_Domain->count(), 2u);
}

// The rows the finders read through the table's indexes against a whole-table scan, over
// seasons of rival set-ups in which gamers retire and are replaced under new ids and rows are
// deleted and stored again: the same rows in the same order, and one row per gamer and hero.
TEST_F(HeroMasteryTest, FindersMatchAWholeTableScanOverSeasons) {
    std::string gamers = "###Gamer_Data_Ceo\nid\tnatural_position\tcurrent_position\t\n";
    std::string contracts = "###kyn_team_member\nid\tid_gamer\tid_team\t\n";
    for (int i = 0; i < 4; ++i) {
        const std::string id = std::to_string(700 + i);
        // Even-numbered gamers play lane 1 and odd-numbered ones lane 3. The team is 20 + i / 2 in
        // whole numbers, so 700 and 701 share team 20 while 702 and 703 share team 21.
        const std::string lane = i % 2 ? "3" : "1";
        gamers += id + "\t" + lane + "\t" + lane + "\t\n";
        contracts += std::to_string(i + 1) + "\t" + id + "\t" + std::to_string(20 + i / 2) + "\t\n";
    }
    load(gamers + "\n" + contracts + "\n");
    std::vector<Ckyn_team_dataPtr> teams;
    for (int id : {20, 21}) {
        teams.push_back(std::make_shared<Ckyn_team_data>());
        teams.back()->id = id;
        teams.back()->calculated_avg = 75;
    }

    auto& table = DAO::Ceo_Gamer_Domain;
    auto expectSameAsScan = [&](int gamerId) {
        // The scan reads the column without the index and serves as the reference. Comparing whole
        // lists checks the order too, which matters because the first row of a pair is the one in
        // use.
        EXPECT_EQ(table->fillByid_gamer(gamerId),
                  table->fillWhere(&CCeo_Gamer_Domain::id_gamer, gamerId));
        // Ids 0 and 8 have no hero in the table; they check that the pair lookup agrees with the
        // scan for such ids as well.
        for (int hero = 0; hero <= 8; ++hero) {
            CCeo_Gamer_DomainPtr scanned;
            for (const auto& r : table->fillWhere(&CCeo_Gamer_Domain::id_gamer, gamerId))
                if (r->id_domain == hero) {
                    // Stops at the first match because findDomain must give the earliest row in
                    // table order, not just any row of the pair.
                    scanned = r;
                    break;
                }
            EXPECT_EQ(table->findDomain(gamerId, hero), scanned) << gamerId << " " << hero;
        }
    };

    std::vector<int> everyGamer{700, 701, 702, 703};
    for (int season = 1; season <= 4; ++season) {
        SCOPED_TRACE(season);
        // Repeating the set-up makes the same gamers and heroes come round again; later passes
        // must find the existing rows instead of adding new ones.
        for (int match = 0; match < 3; ++match)
            for (const auto& team : teams)
                CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*team, 1);
        // One row per gamer and hero, however often the gamer was met.
        std::set<std::pair<int, int>> pairs;
        for (const auto& r : *table->fill())
            pairs.emplace(r->id_gamer, r->id_domain);
        // The set folds equal pairs together, so a duplicate row would make the table count larger
        // than the set.
        EXPECT_EQ(table->count(), pairs.size());
        // Eight is the seven loaded heroes plus hero 8, which the end of each season asks for.
        EXPECT_LE(table->count(), everyGamer.size() * 8);
        for (int hero : {1, 4, 8})
            EXPECT_EQ(table->fillByid_domain(hero),
                      table->fillWhere(&CCeo_Gamer_Domain::id_domain, hero));
        for (int gamerId : everyGamer)
            expectSameAsScan(gamerId);

        // A gamer retires: his contract goes to a new gamer; one of his rows is deleted and
        // its place taken by a row of another gamer.
        const int retired = everyGamer[static_cast<size_t>(season - 1)];
        const int fresh = 800 + season;
        everyGamer.push_back(fresh);
        auto contract = DAO::kyn_team_member->getByid_gamer(retired);
        ASSERT_TRUE(contract);
        contract->id_gamer = fresh;
        // The contract keeps its row and changes its gamer, so the lookup by gamer has to follow
        // the new id: next season's set-up reaches the new gamer through it.
        DAO::kyn_team_member->save(contract, false);
        auto record = std::make_shared<CGamer_Data_Ceo>();
        record->id = fresh;
        // The current position has to be a lane: a substitute at 6 gets no mastery rows from the
        // rival set-up.
        record->natural_position = record->current_position = 1;
        DAO::Gamer_Data_Ceo->save(record, false);
        auto retiredRows = table->fillByid_gamer(retired);
        ASSERT_FALSE(retiredRows.empty());
        // Removes a row that the finders have already returned, so an index still holding it would
        // differ from the scan in the next round.
        table->Delete(retiredRows.front());
        // Gamer 702 belongs to no retirement until season 3, so in season 1 this adds a row right
        // after the deletion. When the pair already has its row, the call adds nothing.
        CCeo_Gamer_DomainDAO::getDomain(702, 8);
    }
    expectSameAsScan(702);
    EXPECT_EQ(table->findDomain(702, 8)->id_gamer, 702);
}

// Older saves may hold two rows for one gamer and hero: both load, the first in the table's
// order is the one read and written, and no third row is made.
TEST_F(HeroMasteryTest, ASaveWithTwoRowsForAPairUsesTheFirst) {
    load(
        "###Ceo_Gamer_Domain\nid\tid_gamer\tid_domain\tdomain_exp_points\t"
        "pending_see_new_level\t\n"
        "7\t500\t3\t150\t0\t\n"
        "2\t500\t1\t100\t0\t\n"
        "4\t500\t3\t600\t1\t\n\n");
    auto& table = DAO::Ceo_Gamer_Domain;
    ASSERT_EQ(table->count(), 3u);
    // Row 7 is used although row 4 has the lower id: the order that counts is that of the loaded
    // text, not of the ids.
    EXPECT_EQ(row(3)->id, 7);
    EXPECT_EQ(CCeo_Gamer_DomainDAO::GetDomainLevel(500, 3), 2);
    // Row 7 goes from 150 to 250, level 2 to level 3, which is why the call reports a level-up.
    // Row 4 keeps its 600.
    EXPECT_TRUE(CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(gamer, 3, 100));
    EXPECT_EQ(table->getByid(7)->domain_exp_points, 250);
    EXPECT_EQ(table->getByid(4)->domain_exp_points, 600);
    EXPECT_EQ(table->count(), 3u);
    EXPECT_EQ(table->fillByid_gamer(500).size(), 3u);
    EXPECT_EQ(table->fillByid_domain(3).size(), 2u);

    // The save writes both back and the next load reads the same row.
    const std::string saved = DAO::getSaveGameData();
    // Emptying the tables first makes sure that the rows checked below come from the saved text.
    // The curve and the heroes are loaded again before it.
    DAO::createEmpty();
    load(kCurve);
    load(kHeroes);
    load(saved);
    EXPECT_EQ(DAO::Ceo_Gamer_Domain->count(), 3u);
    // Depends on the save keeping the table order. If rows were written sorted by id, row 4 would
    // come first and the gamer would appear to have 600 experience.
    EXPECT_EQ(row(3)->id, 7);
    EXPECT_EQ(row(3)->domain_exp_points, 250);
}

TEST_F(HeroMasteryTest, GainsLevelUpStopAtFiveAndTrimTheFifthLevel) {
    struct Case {
        const char* name;
        int start;
        int gain;
        bool levelUp;
        int total;
        bool challenge;
    };
    // A gain of 100 on 550 makes 650, level 5 with 50 over, which is cut back to 600 and completes
    // the challenge. At 600 further gains are ignored. A gain that lands on 850 passes level 5
    // altogether, so its total stays and no challenge is completed.
    for (const Case& c :
         std::vector<Case>{{"within a level", 100, 20, false, 120, false},
                           {"a level up", 140, 20, true, 160, false},
                           {"exactly to level 5, trimmed", 550, 100, true, 600, true},
                           {"already at level 5", 600, 100, false, 600, false},
                           {"over level 5 in one gain", 550, 300, true, 850, false}}) {
        SCOPED_TRACE(c.name);
        resetMode();
        startMode();
        setExp(2, c.start);
        // The table is not cleared between cases, so a flag raised by an earlier level-up has to
        // be lowered by hand.
        row(2)->pending_see_new_level = false;

        EXPECT_EQ(CCeo_Gamer_DomainDAO::IncreaseHeroDomainExp(gamer, 2, c.gain), c.levelUp);
        EXPECT_EQ(row(2)->domain_exp_points, c.total);
        EXPECT_EQ(row(2)->pending_see_new_level, c.levelUp);
        EXPECT_EQ(events->count(CEONotificationType::HERO_LEVEL), c.levelUp ? 1 : 0);
        EXPECT_EQ(completed(), c.challenge ? std::vector<std::string>{"ACH_HEROE_5_STARS"}
                                           : std::vector<std::string>{});
    }
}

TEST_F(HeroMasteryTest, NewLevelFlags) {
    startMode();
    EXPECT_FALSE(CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(500));
    // Clearing with nothing flagged still raises the notice.
    CCeo_Gamer_DomainDAO::resetHeroNewLevels(500);
    ASSERT_EQ(events->notices.size(), 1u);
    EXPECT_EQ(events->notices[0].type, CEONotificationType::HERO_LEVEL);
    EXPECT_EQ(events->notices[0].gamerId, 500);

    row(1)->pending_see_new_level = true;
    // Adds a second row without the flag: one flagged row among several is enough for the check
    // below.
    row(2);
    EXPECT_TRUE(CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(500));
    EXPECT_FALSE(CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(501));
    CCeo_Gamer_DomainDAO::resetHeroNewLevels(500);
    EXPECT_FALSE(CCeo_Gamer_DomainDAO::hasAnyHeroNewLevel(500));
    // Each reset raises one notice for the gamer, however many rows it clears.
    EXPECT_EQ(events->notices.size(), 2u);
}

TEST_F(HeroMasteryTest, BestHeroOfAGamer) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> rows;  // hero, experience
        int best;
    };
    // Levels are compared, not experience: 260 and 250 are both level 3, so hero 2 gains nothing
    // from his extra 10 points and the tactic decides. If no row belongs to the lane, the
    // recommendation for that lane is given, hero 1 for the top.
    for (const Case& c : std::vector<Case>{
             // Hero 2 at level 4 beats hero 1 at level 3.
             {"a level ahead", {{1, 260}, {2, 400}}, 2},
             // Levels 3 and 3: tactic 1 (very aggressive) recommends the top attacker, hero 1.
             {"same level", {{2, 260}, {1, 250}}, 1},
             {"one hero of the lane, whatever its level", {{7, 0}, {4, 600}}, 7},
             // Heroes of other lanes and unknown heroes do not count.
             {"no hero of the lane", {{4, 600}, {99, 900}}, 1}}) {
        SCOPED_TRACE(c.name);
        // Rows left by the previous case would count as known heroes and change the choice.
        DAO::Ceo_Gamer_Domain->clear();
        for (const auto& [hero, exp] : c.rows)
            setExp(hero, exp);
        auto best = CCeo_Gamer_DomainDAO::getBestHeroOfGamer(&gamer, 1);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->id, c.best);
    }

    engine::LogCapture cap;
    // The rows of the last case are still in the table, including hero 99, which has no hero row.
    // It is skipped with a warning and the search goes on.
    CCeo_Gamer_DomainDAO::getBestHeroOfGamer(&gamer, 1);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Warning,
                             "Hero null -> Id Domain 99 Pos gamer 1 Id gamer 500"));
    // No gamer at all: the tactic-1 recommendation.
    EXPECT_EQ(CCeo_Gamer_DomainDAO::getBestHeroOfGamer(nullptr, 3)->id, 6);
}

TEST_F(HeroMasteryTest, RivalStartersGetMasteryByTeamLevel) {
    // One starter (natural top) and a substitute of team 20.
    load(
        "###Gamer_Data_Ceo\nid\tnatural_position\tcurrent_position\t\n"
        "500\t1\t1\t\n501\t1\t6\t\n\n"
        "###kyn_team_member\nid\tid_gamer\tid_team\t\n1\t500\t20\t\n2\t501\t20\t\n\n");
    auto team = std::make_shared<Ckyn_team_data>();
    team->id = 20;

    struct Case {
        float average;
        std::vector<int> levels;  // heroes 1 (favourite, melee), 2 (melee), 7, 4, 6 (ranged), 3, 5
    };
    // The expected levels are a whole base plus a bonus: 3 for the melee favourite, 2 for the
    // other melee hero, 1 for ranged ones and 0 for heroes 3 and 5. The base is 0 at 69.9, 1 at 70
    // and 2 at 95, so the favourite ends at 3, 4 and 5.
    for (const Case& c : std::vector<Case>{{69.9f, {3, 2, 1, 1, 1, 0, 0}},
                                           {70.0f, {4, 3, 2, 2, 2, 1, 1}},
                                           {95.0f, {5, 4, 3, 3, 3, 2, 2}}}) {
        SCOPED_TRACE(c.average);
        // Each average starts without rows, so the levels come from this set-up alone and not from
        // the one before.
        DAO::Ceo_Gamer_Domain->clear();
        team->calculated_avg = c.average;
        // Tactic 1 recommends hero 1 for the top lane: the starter's favourite.
        CCeo_Gamer_DomainDAO::setRivalGamersHeroDomain(*team, 1);
        std::vector<int> levels;
        for (int hero : {1, 2, 7, 4, 6, 3, 5}) {
            int exp = CCeo_Gamer_DomainDAO::getDomain(500, hero)->domain_exp_points;
            // The set-up stores the exact threshold of the level, so turning the total into a
            // level and back must give the same number.
            EXPECT_EQ(exp, CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(
                               CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(exp)));
            levels.push_back(CCeo_Gamer_DomainDAO::CalculateLevelFromTotalExp(exp));
        }
        EXPECT_EQ(levels, c.levels);
        // Gamer 501 is on the same team, but his current position is 6, so no rows are made for
        // him.
        EXPECT_TRUE(DAO::Ceo_Gamer_Domain->fillByid_gamer(501).empty());
    }
    // The values fit (average - 50) / 20 with a ceiling of 2: 80 gives 1.5, and 200 would give 7.5
    // but is held at 2. For 69.9 that is 0.995, whose whole part is 0, hence the jump in the
    // levels at 70.
    EXPECT_FLOAT_EQ(CCeo_Gamer_DomainDAO::calculeIABaseDomainLevel(50), 0.0f);
    EXPECT_FLOAT_EQ(CCeo_Gamer_DomainDAO::calculeIABaseDomainLevel(80), 1.5f);
    EXPECT_FLOAT_EQ(CCeo_Gamer_DomainDAO::calculeIABaseDomainLevel(200), 2.0f);
}

TEST_F(HeroMasteryTest, MonthlyReworkWipesTheFirstShuffledHeroes) {
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    scripted->pushInt(4);  // four heroes
    engine::Random::setSource(std::move(scripted));
    for (int hero = 1; hero <= 7; ++hero) {
        setExp(hero, 300);
        // The second gamer shows that the wipe goes by hero and reaches the rows of different
        // gamers. His different total keeps the two sets of rows apart in the checks.
        CCeo_Gamer_DomainDAO::getDomain(600, hero)->domain_exp_points = 150;
    }
    row(1)->pending_see_new_level = true;
    auto shared = DAO::Ceo_List_Heroes->fill();
    // Copies the ids, because the shared list itself is reordered by the reset and could not serve
    // as its own earlier state.
    std::vector<int> before;
    for (const auto& hero : *shared)
        before.push_back(hero->id);

    engine::LogCapture cap;
    CCeo_Gamer_DomainDAO::resetRandomHeroesDomain();

    // The same list object comes back, so the shuffle happens in place and other holders of the
    // hero list see the new order as well.
    EXPECT_EQ(DAO::Ceo_List_Heroes->fill(), shared);
    std::vector<int> after;
    for (const auto& hero : *shared)
        after.push_back(hero->id);
    EXPECT_NE(after, before);
    for (size_t i = 0; i < after.size(); ++i) {
        // The heroes are shuffled first and the front of the list is then wiped. The scripted draw
        // of 4 sets how many, so indexes 0 to 3 lose their experience and the remaining three keep
        // it.
        bool wiped = i < 4;
        EXPECT_EQ(row(after[i])->domain_exp_points, wiped ? 0 : 300) << after[i];
        EXPECT_EQ(CCeo_Gamer_DomainDAO::getDomain(600, after[i])->domain_exp_points,
                  wiped ? 0 : 150);
    }
    // The flag survives whether or not hero 1 was among the wiped ones, since the reset touches
    // the experience only.
    EXPECT_TRUE(row(1)->pending_see_new_level);
    // No mail template is loaded, which is logged. The experience checks above show that the wipe
    // takes place all the same.
    EXPECT_TRUE(cap.containsPart("No RESET_HERO_DOMAIN mail template"));
}

}  // namespace
}  // namespace DB
