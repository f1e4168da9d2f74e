/*
 * Checks the club rules applied to a gamer: skill averages and tiers, penalties, training, skill
 * upgrades, contract prices, hero choice and hiring. Each test starts from a small balance table
 * loaded by the fixture, adds the rows its rule joins, and calls static CGamer_Data_CeoDAO
 * functions on a gamer built in memory or read from a table. Rules that raise notices or
 * achievements need a started mode, whose effects are read back through the fixture's events and
 * completed list. Rules that draw at random get a scripted source with the draws fixed in advance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog_fixture.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/heroes.h"
#include "data/club/fame_levels.h"
#include "data/hub/dao.h"

using club::CEONotificationType;
using club::GameMode_CEOTeam;
using core::CurrentGameType;
using core::GameMode_Base;
using core::GameType;

namespace DB {
namespace {

// The expected numbers in the tests depend on these rows: tiers begin at 60 and 75, playing out of
// position costs a factor of 0.8, a Sad mood 0.9 and Tendinitis 0.5.
constexpr const char* kBalance =
    "###Ceo_GameBalance\nid\tvalue\t\n"
    "gb_midtier_gamers_min_level\t60\t\ngb_toptier_gamers_min_level\t75\t\n"
    "gb_Gamer_Bad_position_Debuff\t0.8\t\n\n"
    "###Ceo_List_Gamer_States\nid\tattencion_multiply\t\nNormal\t1\t\nSad\t0.9\t\n\n"
    "###Ceo_List_Injurys\nid\tplayer_media_debuff\t\nTendinitis\t0.5\t\n\n";

class GamerRulesTest : public CatalogTest {
  protected:
    void SetUp() override {
        CatalogTest::SetUp();
        load(kBalance);
    }

    // Builds a gamer who carries no penalty of his own: Normal mood and equal natural and current
    // positions. The default id 42 matters, since some tests load injury or contract rows for that
    // id.
    static CGamer_Data_Ceo gamerWith(float s1, float s2, float s3, float s4, int id = 42) {
        CGamer_Data_Ceo gamer;
        gamer.id = id;
        gamer.Skill1 = s1;
        gamer.Skill2 = s2;
        gamer.Skill3 = s3;
        gamer.Skill4 = s4;
        gamer.Mood_State = DbString("Normal");
        gamer.natural_position = 1;
        gamer.current_position = 1;
        return gamer;
    }
};

TEST_F(GamerRulesTest, SkillAverageAndTier) {
    struct Case {
        std::vector<float> skills;
        float average;
        const char* tier;
    };
    // The average drops its fraction before it is compared with the tier limits: 60+60+60+59 =
    // 239, a quarter of which is 59.75, counts as 59 and stays LowTier. Likewise 299 / 4 = 74.75
    // gives 74, still MidTier.
    for (const Case& c : std::vector<Case>{{{60, 60, 60, 59}, 59, "LowTier"},
                                           {{60, 60, 60, 60}, 60, "MidTier"},
                                           {{75, 75, 74, 75}, 74, "MidTier"},
                                           {{75, 75, 75, 75}, 75, "TopTier"}}) {
        auto gamer = gamerWith(c.skills[0], c.skills[1], c.skills[2], c.skills[3]);
        EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, false), c.average);
        CGamer_Data_CeoDAO::setGamerTier(gamer);
        EXPECT_EQ(gamer.Gamer_tier, c.tier) << c.average;
    }
    // A null gamer gives -1, a value that no average of non-negative skills can take.
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getGamerSkillAvg(nullptr, true), -1.0f);
}

TEST_F(GamerRulesTest, TierThresholdsAreWholeNumbersReadOnce) {
    load("###Ceo_GameBalance\nid\tvalue\t\ngb_midtier_gamers_min_level\t59.9\t\n\n");
    // SetUp loaded 60, yet 59 comes back: the limit is taken from the table at the first call, not
    // at load time, and 59.9 loses its fraction. After that call the value is kept, so the later
    // row with 10 has no effect.
    EXPECT_EQ(CGamer_Data_CeoDAO::midtierMinLevel(), 59);
    load("###Ceo_GameBalance\nid\tvalue\t\ngb_midtier_gamers_min_level\t10\t\n\n");
    EXPECT_EQ(CGamer_Data_CeoDAO::midtierMinLevel(), 59);
}

TEST_F(GamerRulesTest, PenaltiesMultiplier) {
    // Gamer 42 is injured; the member state row has the gamer's id.
    load("###Ceo_My_TeamMembers_State\nid\tinjury_id\t\n42\tTendinitis\t\n43\t\t\n\n");
    struct Case {
        const char* name;
        GameType type;
        int gamerId;
        int current;
        const char* mood;
        float multiplier;
    };
    // The factors multiply independently, so all three give 0.8 x 0.5 x 0.9 = 0.36. Position 6 is
    // the substitutes' place and is exempt from the position factor. The last two rows keep every
    // penalty cause in place and still expect 1, which shows that the game type decides first.
    for (const Case& c : std::vector<Case>{
             {"fit, in position", GameType::CEO_MODE, 43, 1, "Normal", 1.0f},
             {"out of position", GameType::CEO_MODE, 43, 2, "Normal", 0.8f},
             {"a substitute takes no position factor", GameType::CEO_MODE, 43, 6, "Normal", 1.0f},
             {"injured", GameType::PRO_MODE, 42, 1, "Normal", 0.5f},
             {"all three", GameType::CEO_MODE, 42, 2, "Sad", 0.8f * 0.5f * 0.9f},
             {"outside the club and pro types", GameType::CEO_MATCH, 42, 2, "Sad", 1.0f},
             {"story mode", GameType::HISTORY, 42, 2, "Sad", 1.0f}}) {
        CurrentGameType::set(c.type);
        auto gamer = gamerWith(80, 80, 80, 80, c.gamerId);
        gamer.current_position = c.current;
        gamer.Mood_State = DbString(c.mood);
        EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getPenaltiesMultiplier(gamer), c.multiplier) << c.name;
    }
    // The loop ends in story mode, where the multiplier is 1, so the club type has to be set again
    // before a penalised average can be checked.
    CurrentGameType::set(GameType::CEO_MODE);
    auto gamer = gamerWith(80, 80, 80, 80);
    gamer.current_position = 2;
    gamer.Mood_State = DbString("Sad");
    // 320 x 0.36 x 0.25 = 28.8
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, true), 28.0f);
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, false), 80.0f);
}

TEST_F(GamerRulesTest, TrainingTurnsEveryHundredIntoASkillLevel) {
    struct Case {
        int experience;
        float amount;
        int experienceAfter;
        int levels;
    };
    // The gain is added and the fraction dropped, then each full hundred becomes a level: 0 +
    // 250.7 gives 250, hence two levels and 50 left. A loss may push the experience below zero, 50
    // - 80 = -30, without taking a level away.
    for (const Case& c : std::vector<Case>{
             {0, 250.7f, 50, 2}, {0, 99.9f, 99, 0}, {50, -80.0f, -30, 0}, {99, 1.0f, 0, 1}}) {
        // The notice count below is expected per case. A notice carried over from the first case
        // would break the zero expected in the second.
        resetMode();
        startMode();
        auto gamer = gamerWith(50, 50, 50, 50);
        gamer.skill_experience = c.experience;
        gamer.skill_level = 3;
        gamer.unspent_skill_points = 1;
        EXPECT_EQ(CGamer_Data_CeoDAO::trainSkills(gamer, c.amount), c.levels) << c.amount;
        EXPECT_EQ(gamer.skill_experience, c.experienceAfter) << c.amount;
        EXPECT_EQ(gamer.skill_level, 3 + c.levels);
        EXPECT_EQ(gamer.unspent_skill_points, 1 + c.levels);
        // One notice covers the whole gain: the first case earns two levels and still raises a
        // single one.
        EXPECT_EQ(events->count(CEONotificationType::SKILL_POINTS), c.levels > 0 ? 1 : 0);
    }
    auto gamer = gamerWith(50, 50, 50, 50);
    gamer.skill_experience = 37;
    // A level costs 100 experience whatever the level, as the check with 12 shows, so 37 points
    // fill 37 percent of the bar.
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::getSkillExpBarPercentage(gamer), 37.0f);
    EXPECT_EQ(CGamer_Data_CeoDAO::getReqExpForLvl(gamer), 100);
    EXPECT_EQ(CGamer_Data_CeoDAO::GetReqExpForLevelCustom(gamer, 12), 100);
}

TEST_F(GamerRulesTest, UpgradeSkillSpendsAPointAndCompletesPlayer90) {
    startMode<GameMode_Base>();
    auto gamer = gamerWith(89, 90, 90, 90);  // average 89
    gamer.unspent_skill_points = 2;

    // The skills sum to 359, and 89.75 counts as 89. One more point in Skill1 makes 360, an
    // average of exactly 90, which completes the achievement. The same call works out the tier,
    // which the helper had not set.
    CGamer_Data_CeoDAO::upgradeSkill(gamer, 1);
    EXPECT_FLOAT_EQ(gamer.Skill1, 90.0f);
    EXPECT_EQ(gamer.unspent_skill_points, 1);
    EXPECT_EQ(gamer.Gamer_tier, "TopTier");
    EXPECT_EQ(completed(), std::vector<std::string>{"ACH_PLAYER_90"});
    EXPECT_EQ(events->skillPointsUsed, std::vector<int>{42});

    // Completed once only.
    CGamer_Data_CeoDAO::upgradeSkill(gamer, 4);
    // The sum is now 361 and the average still counts as 90, so the achievement condition holds
    // again but adds no second entry. The used-point event is raised for both upgrades.
    EXPECT_FLOAT_EQ(gamer.Skill4, 91.0f);
    EXPECT_EQ(completed(), std::vector<std::string>{"ACH_PLAYER_90"});
    EXPECT_EQ(events->skillPointsUsed.size(), 2u);
}

TEST_F(GamerRulesTest, UpgradeOfAnUnknownSkillChangesNothing) {
    startMode();
    auto gamer = gamerWith(50, 50, 50, 50);
    gamer.unspent_skill_points = 1;
    // An average of 50 would be LowTier, so MidTier is set on purpose: if a rejected upgrade still
    // recalculated the tier, the check below would see it change.
    gamer.Gamer_tier = DbString("MidTier");
    engine::LogCapture cap;
    for (int skill : {0, 5, -1})
        CGamer_Data_CeoDAO::upgradeSkill(gamer, skill);
    EXPECT_TRUE(cap.contains(engine::LogLevel::Error,
                             "ESTAS INTENTANDO SUBIR UN SKILL QUE NO ESTA ENTRE 1 y 4 :  5"));
    EXPECT_EQ(gamer.unspent_skill_points, 1);
    EXPECT_EQ(gamer.Gamer_tier, "MidTier");
    EXPECT_FLOAT_EQ(gamer.Skill1 + gamer.Skill2 + gamer.Skill3 + gamer.Skill4, 200.0f);
    EXPECT_TRUE(events->skillPointsUsed.empty());
}

TEST_F(GamerRulesTest, ContractsGiveFirePriceAndDivision) {
    // Gamer 43 has a contract with team 0, for which there is no team row, and 99 has no contract.
    // Both give division -1, so callers cannot tell the two cases apart by the result.
    load(
        "###kyn_team_data\nid\tcurrent_division\t\n20\tLeagueGold\t\n21\tLeagueChallenger\t\n"
        "22\tProLeague1stDivision\t\n\n"
        "###kyn_team_member\nid\tid_gamer\tid_team\tsalary\t\n"
        "1\t42\t20\t35000\t\n2\t43\t0\t1000\t\n3\t44\t21\t10\t\n4\t45\t22\t10\t\n\n");
    // The price is half the contract's salary: 35000 / 2 = 17500. Without a contract it is zero.
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::GetFirePrice(42), 17500.0f);
    EXPECT_FLOAT_EQ(CGamer_Data_CeoDAO::GetFirePrice(99), 0.0f);

    struct Case {
        int gamerId;
        int division;
    };
    for (const Case& c : std::vector<Case>{{42, 4}, {43, -1}, {44, 1}, {45, 6}, {99, -1}}) {
        auto gamer = gamerWith(1, 1, 1, 1, c.gamerId);
        EXPECT_EQ(CGamer_Data_CeoDAO::GetDivision(gamer), c.division) << c.gamerId;
    }
}

TEST_F(GamerRulesTest, HeroesOfTheGamersLane) {
    load(
        "###Ceo_List_Heroes\nid\tTop\tMid\tJungler\t\n1\t1\t0\t0\t\n2\t0\t1\t0\t\n"
        "3\t1\t0\t0\t\n4\t0\t0\t1\t\n\n");
    auto gamer = gamerWith(1, 1, 1, 1);
    // The two positions differ so that the flag's effect shows: true selects by natural position,
    // here 4 and the jungler, while false selects by current position. A current position of 6 is
    // no lane, and the top heroes are given for it.
    gamer.natural_position = 4;
    gamer.current_position = 6;
    auto ids = [](const std::vector<CCeo_List_HeroesPtr>& heroes) {
        std::vector<int> out;
        for (const auto& hero : heroes)
            out.push_back(hero->id);
        return out;
    };
    EXPECT_EQ(ids(CGamer_Data_CeoDAO::GetHeroes(gamer, false)), (std::vector<int>{1, 3}));
    EXPECT_EQ(ids(CGamer_Data_CeoDAO::GetHeroes(gamer, true)), std::vector<int>{4});
    gamer.current_position = 2;
    EXPECT_EQ(ids(CGamer_Data_CeoDAO::GetHeroes(gamer, false)), std::vector<int>{2});
}

TEST_F(GamerRulesTest, FavouriteHeroesAreDrawnPerLane) {
    load(
        "###Ceo_List_Heroes\nid\tTop\tMid\tBot_Carry\tBot_Support\tJungler\t\n"
        "1\t1\t0\t0\t0\t0\t\n2\t0\t1\t0\t0\t0\t\n3\t0\t0\t1\t0\t0\t\n4\t0\t0\t0\t0\t1\t\n"
        "5\t0\t0\t0\t1\t0\t\n6\t1\t0\t0\t0\t0\t\n7\t0\t0\t0\t0\t1\t\n\n");
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    // Draws in the order top, mid, jungle, bottom, support.
    for (int at : {1, 0, 1, 0, 0})
        scripted->pushInt(at);
    engine::Random::setSource(std::move(scripted));
    auto gamer = gamerWith(1, 1, 1, 1);
    CGamer_Data_CeoDAO::assignFavouriteHero(gamer);
    EXPECT_EQ(gamer.favourite_hero_top, 6);
    EXPECT_EQ(gamer.favourite_hero_mid, 2);
    EXPECT_EQ(gamer.favourite_hero_jungler, 7);
    EXPECT_EQ(gamer.favourite_hero_bot, 3);
    EXPECT_EQ(gamer.favourite_hero_support, 5);
}

TEST_F(GamerRulesTest, HiringFollowsTheClubsFameLevel) {
    // The history sheet names team 7 as the club, and its 3000 followers fall within local, 1000
    // to 4999. That level unlocks MidTier.
    load(
        "###Ceo_List_Fame_Levels\nid\tFollowers_Min\tFollowers_Max\tgamer_unlock_tier\t\n"
        "desconocido\t0\t999\tLowTier\t\nlocal\t1000\t4999\tMidTier\t\n"
        "nacional\t5000\t9999\tMidTier\t\nuniversal\t10000\t20000\tTopTier\t\n\n"
        "###Ceo_Team_Data\nid\tfollowers\t\n7\t3000\t\n\n"
        "###player_history_sheet\nid\tValue\t\nmode_CEO_team_id\t7\t\n\n");
    // Both local and nacional unlock MidTier; the answer is the earlier one, which also needs
    // fewer followers.
    EXPECT_EQ(CGamer_Data_CeoDAO::getRequiredFameLevelForGamerTier(CEOGamerTier::MidTier)->id,
              "local");
    EXPECT_EQ(CGamer_Data_CeoDAO::getRequiredFameLevelForGamerTier(CEOGamerTier::TopTier)->id,
              "universal");

    // Without the club mode nothing can be hired.
    EXPECT_FALSE(CGamer_Data_CeoDAO::canHireGamerTier(CEOGamerTier::LowTier));
    auto* mode = startMode();
    // Hiring needs this component on the mode's object as well as the tables, which were already
    // loaded when the check above gave false.
    mode->gameObject().addComponent<GameMode_CEOTeam>();
    // A level also unlocks the tiers below its own, so local allows LowTier and MidTier but not
    // TopTier.
    EXPECT_TRUE(CGamer_Data_CeoDAO::canHireGamerTier(CEOGamerTier::LowTier));
    EXPECT_TRUE(CGamer_Data_CeoDAO::canHireGamerTier(CEOGamerTier::MidTier));
    EXPECT_FALSE(CGamer_Data_CeoDAO::canHireGamerTier(CEOGamerTier::TopTier));
}

TEST_F(GamerRulesTest, RandomGamerAndCaptainTexts) {
    // With no gamers loaded the result is null. This has to run before the load below fills the
    // table.
    EXPECT_FALSE(CGamer_Data_CeoDAO::getRandomGamer());
    load(
        "###Gamer_Data_Ceo\nid\tcaptain_talent_id\t\n1\t3\t\n2\t0\t\n3\t0\t\n\n"
        "###Ceo_List_Captain_Talents\nid\ttitle_locale\tdesc_locale\t\n3\t_cap_t\t_cap_d\t\n\n");
    auto scripted = std::make_unique<engine::ScriptedRandomSource>();
    // The draw is a zero-based row index, not an id: 2 picks the third row, whose id happens to be
    // 3.
    scripted->pushInt(2);
    engine::Random::setSource(std::move(scripted));
    EXPECT_EQ(CGamer_Data_CeoDAO::getRandomGamer()->id.get(), 3);

    auto captain = DAO::Gamer_Data_Ceo->getByid(1);
    // The texts come from the talent row named by captain_talent_id, 3 for this gamer. Gamer 2 has
    // talent 0, which has no row, and his title is empty.
    EXPECT_EQ(CGamer_Data_CeoDAO::GetCaptainSkillTitle(*captain), "_cap_t");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetCaptainSkillDescription(*captain), "_cap_d");
    EXPECT_EQ(CGamer_Data_CeoDAO::GetCaptainSkillTitle(*DAO::Gamer_Data_Ceo->getByid(2)), "");
}

}  // namespace
}  // namespace DB
