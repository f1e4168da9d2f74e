// The match formulas, tower and nexus life, gamer attributes and the round set-up.

#include "data/catalogs/hero_mastery.h"
#include "match/kyn_next_match_info.h"
#include "match/match_fixture.h"

using core::CurrentGameType;
using core::GameType;

namespace {

// Feeds the simulator's formulas with chosen attributes and balance values, then checks gamer and
// team attributes and the state of a new round. Kill chance and base damage start from the same
// ratio, attack / (2 x defence) x 100, cut to a whole number. The chance is held within 10 to 90
// and the damage within 5 to 15: 1 against 40 gives 1.25, hence 10 and 5. Balance values are read
// when a formula runs, so a test sets them first.
TEST_F(MatchTest, KillChanceAndBaseDamageFollowTheRatioWithinTheirBounds) {
    struct Case {
        int attack, defense, chance, damage;
    } cases[] = {
        {40, 40, 50, 15},  // equal values give 50 before the bounds
        {80, 20, 90, 15},  // 200 is held at the top bound
        {10, 40, 12, 12},  // 12.5 truncates
        {1, 40, 10, 5},    // below both bottom bounds
        {0, 0, 50, 15},    // 0 against 0 counts as an even score
        {5, 0, 90, 15},    // no defence at all
        {-5, 40, 10, 5},   // a negative attack counts as none
        {40, -5, 90, 15},  // a negative defence counts as none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.attack) + " against " + std::to_string(c.defense));
        EXPECT_EQ(match::KYNMatchSimulator::calculeMatchKillChance(c.attack, c.defense), c.chance);
        EXPECT_EQ(match::KYNMatchSimulator::calculeMatchBaseDmg(c.attack, c.defense), c.damage);
    }
}

TEST_F(MatchTest, AFractionalExponentWorksInSinglePrecision) {
    setBalance({{"gb_Match_Skills_expo", "1.5"}});
    // 60^1.5 / (2 x 40^1.5) x 100 = 91.86, held at 90; 30 against 40 gives 32.47.
    EXPECT_EQ(match::KYNMatchSimulator::calculeMatchKillChance(60, 40), 90);
    EXPECT_EQ(match::KYNMatchSimulator::calculeMatchKillChance(30, 40), 32);
    // A negative number has no real power of 1.5, so the attack has to become 0 before the
    // exponent is applied; the result is then the bottom bound.
    EXPECT_EQ(match::KYNMatchSimulator::calculeMatchKillChance(-30, 40), 10);
}

// The value is divided by a whole step of 100 / maximum and rounded up, then held between 1 and
// the maximum. With 5 the step is 20, so 20 gives 1 and 21 gives 2. With 3 the step is 33, so 100
// would give 4 and is held at 3. A maximum of 250 leaves a step of 1, so 50 stays 50, and a
// maximum of 0 or less still gives a life of 1.
TEST_F(MatchTest, TowerLifeStepsByTheTowerMaximum) {
    struct Case {
        const char* maximum;
        int value, life;
    } cases[] = {{"3", 99, 3}, {"3", 100, 3}, {"3", 0, 1},     {"5", 20, 1}, {"5", 21, 2},
                 {"5", 81, 5}, {"0", 50, 1},  {"250", 50, 50}, {"-4", 99, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maximum) + " / " + std::to_string(c.value));
        setBalance({{"gb_Match_Towers_Life_Max", c.maximum}});
        EXPECT_EQ(match::KYNMatchSimulator::calculeTowerHP(c.value), c.life);
    }
}

TEST_F(MatchTest, NexusLifeAddsATruncatedThirdOfTheTowers) {
    match::LaneHitPoints towers{{match::LaneFight::TOP_LANE, 3},
                                {match::LaneFight::MID_LANE, 2},
                                {match::LaneFight::BOTTOM_LANE, 2}};
    // The towers add up to 7, a third of that truncates to 2, and the nexus base is 10.
    EXPECT_EQ(match::KYNMatchSimulator::calculeNexusMaxHP(towers), 12);
}

TEST_F(MatchTest, HeroMasteryAddsItsShareOfTheHeroStatEvenWhenTheStatIsNegative) {
    addGamer(7, 1, 0, 1, 1);
    auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(7);
    gamer->Skill1 = 67.9f;
    auto h = hero(3, 1, 0);
    h->attack = -10;
    // The skill has to be set before the attributes are built, since the list of unlocked skills
    // is read from them.
    h->skill1Id = static_cast<int>(match::HeroSkillType::BONUS_ON_KILL);
    auto domain = DB::CCeo_Gamer_DomainDAO::getDomain(7, 3);
    domain->domain_exp_points = 400;  // level 3: two mastery steps, v = 0.1

    auto atts = match::KYNMatchSimulator::calculeGamerTotalAtts(*gamer, h.get(), true, 2);
    // The gamer's 67.9 counts as 67, the hero takes 10 away and the bonus argument adds 2. Mastery
    // adds a tenth of the size of -10, so it helps even here: 60 in all.
    EXPECT_FLOAT_EQ(atts->HeroAttack, 67 - 10 + 2 + 1);
    // The hero's part alone, without the gamer's skill or the bonus: -10 + 1.
    EXPECT_EQ(match::KYNMatchSimulator::calculeStatsForGamerHero(*h, *gamer).HeroAttack, -9);
    // Level 3 unlocks the first skill only.
    ASSERT_EQ(atts->heroSkills.size(), 1u);
    EXPECT_EQ(atts->heroSkills[0].skillType, match::HeroSkillType::BONUS_ON_KILL);
}

TEST_F(MatchTest, TeamAttributesAddTheInitiativeSkillOnceAndKeepEveryGamersIndex) {
    tacticSkill(match::TacticSkillType::INITIATIVE_UP, 4.7f);
    auto s = side(1);
    // The same skill sits in the tactic twice, yet its 4.7 is counted once and as 4.
    s.tactic =
        tactic(3, match::TacticSkillType::INITIATIVE_UP, match::TacticSkillType::INITIATIVE_UP);
    s.picks.erase(s.picks.begin() + 1);  // the mid gamer has no pick
    // The CEO_MATCH game type reads every initiative from the next-match row.
    match::KYNNextMatchInfo::Instance();
    match::KYNNextMatchInfo::nextMatchInfo = std::make_shared<DB::CCeo_Next_Match_Info>();
    match::KYNNextMatchInfo::nextMatchInfo->rival_iniciative = 20;
    match::MatchBonusPoints points;
    points.Iniciative = 3;

    auto stats = match::KYNMatchSimulator::buildRoundStats(s, &points);
    EXPECT_FLOAT_EQ(stats->Initiative, 20 + 3 + 4);
    ASSERT_EQ(stats->heroes.size(), 5u);
    // The missing pick leaves a null entry instead of moving the later heroes up, so heroes and
    // gamerTotalAtts can be read by the same index. The third gamer still has hero 13.
    EXPECT_EQ(stats->heroes[1], nullptr);
    EXPECT_EQ(stats->gamerTotalAtts[1]->position, DB::CEOPosition::Mid);
    EXPECT_EQ(stats->gamerTotalAtts[1]->heroId, 0);
    EXPECT_EQ(stats->gamerTotalAtts[2]->heroId, 13);
}

TEST_F(MatchTest, ANewRoundHasFullTowersNexusAndDragonAndBalancedCommands) {
    stats->setLaneAggresivity(match::LaneFight::TOP_LANE, 1.8f);
    stats->setRivalLaneFocus(match::LaneFight::MID_LANE, true);
    // Leftovers of an earlier round: commands live in the stats and the dragon flag in the
    // simulator, so both would carry over if building a round did not reset them.
    simulator->iHaveDragon = true;
    auto r = round(60, 40);

    EXPECT_FALSE(simulator->IHaveDragon());
    EXPECT_EQ(r->dragonHP, 2);
    EXPECT_FLOAT_EQ(stats->getLaneAggresivity(match::LaneFight::TOP_LANE), 1.0f);
    EXPECT_FALSE(stats->isRivalAnyLaneSeleted());
    EXPECT_EQ(r->myTowersHP, r->myTowersMaxHP);
    EXPECT_EQ(r->rivalTowersHP, r->rivalTowersMaxHP);
    // Skill 60 + hero 10 against 40 + 10: the club's base damage 70/100 x 100 = 70, held at
    // 15; the rival's 50/140 x 100 = 35 held at 15. Both towers: ceil(85 / 20) = 5.
    EXPECT_EQ(match::towerLife(r->myTowersHP, match::LaneFight::TOP_LANE), 5);
    EXPECT_EQ(match::towerLife(r->rivalTowersHP, match::LaneFight::TOP_LANE), 5);
    // Three towers of 5 make 15, and a third of that comes on top of the base of 10.
    EXPECT_EQ(r->myNexusHP, 10 + 15 / 3);
    EXPECT_EQ(r->myTeamResult.size(), 5u);
    // The rival's gamers have the ids 21 to 25 in pick order.
    EXPECT_EQ(r->rivalTeamResult[4].idgamer, 25);
}

TEST_F(MatchTest, RoundsToWinAndTheFixtureSides) {
    EXPECT_EQ(match::KYNMatchSimulator::getReqRoundsWon(match::CEOMatchType::HISTORY_MATCH), 1);
    EXPECT_EQ(match::KYNMatchSimulator::getReqRoundsWon(match::CEOMatchType::CEO_MATCH), 2);
    addTeam(1);
    addTeam(2);
    auto fixture = addMatch(1, 2, 1, 3.0f);
    // The game type is global and is read while CEOMatchData is built, so it is set before each
    // construction. In CEO_MODE the club becomes myTeam even as the fixture's second team; in
    // CEO_MATCH the fixture's own order stands.
    CurrentGameType::set(GameType::CEO_MODE);
    match::CEOMatchData clubSecond(fixture, match::CEOMatchType::LEAGUE_MATCH);
    EXPECT_EQ(clubSecond.myTeam->id.get(), 1);
    EXPECT_EQ(clubSecond.rivalTeam->id.get(), 2);
    CurrentGameType::set(GameType::CEO_MATCH);
    match::CEOMatchData fixtureOrder(fixture, match::CEOMatchType::LEAGUE_MATCH);
    EXPECT_EQ(fixtureOrder.myTeam->id.get(), 2);
}

}  // namespace
