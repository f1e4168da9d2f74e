// The team panel of the live match view: building damage, defence, gamer results, hero skills
// released by phase, the lane highlight and the nexus slow motion.

#include "../match_view_fixture.h"
#include "base/events/event_manager.h"
#include "engine/world/animator.h"
#include "ui/toolkit/bind_check.h"

namespace {

using match::LaneFight;
using Panel = ui::UICEOMatchSimulatorExtendedSetTeam;

// A panel comes from panelFor(r, side), where true gives the club's and false the rival's. Boxes
// are indexed by position minus one, so box 2 belongs to position 3.
class TeamPanelTest : public MatchViewTest {
  protected:
    void SetUp() override {
        MatchViewTest::SetUp();
        r = round();
        nameSides();
    }
    // Both sides' panels are made from this one round, so a test can compare a panel with the
    // maxima stored here.
    match::MatchRoundResultPtr r;
};

TEST_F(TeamPanelTest, SetUpShowsTheRoundsSideHeroesGamersAndBuildings) {
    text("_ui_common_hero_attack_short", "ATK:");
    text("_ui_common_hero_defense_short", "DEF:");
    text("_ui_common_hero_support_short", "CA:");
    text("_ui_common_hero_protection_short", "CD:");
    const auto& hox = rivalSide.picks[2].hero;
    // Set before the panel is made, because nothing refreshes the hero boxes between panelFor()
    // and the checks.
    hox->attack = 13, hox->defense = 10, hox->nexus_attack = 7, hox->nexus_defense = 6;
    Panel& panel = panelFor(r, false);
    // Asserted rather than expected: the lines below index the boxes, and a shorter list would be
    // read past its end.
    ASSERT_EQ(panel.heroesBox.size(), 5u);
    ASSERT_EQ(panel.gamersBox.size(), 5u);
    EXPECT_EQ(panel.diff, 1);
    EXPECT_FALSE(panel.isMyTeam);
    EXPECT_EQ(shown(panel.heroesBox[2]->nameText), "Hox");
    // The four values in two pairs, so that the narrow box shows them whole.
    EXPECT_EQ(shown(panel.heroesBox[2]->skillsText), "ATK:13 / DEF:10\nCA:7 / CD:6");
    EXPECT_EQ(shown(panel.gamersBox[2]->nameText), "Red3");
    EXPECT_EQ(shown(panel.gamersBox[2]->killsText), "0");
    EXPECT_FALSE(panel.gamersBox[2]->myTeam);
    EXPECT_EQ(panel.gamersBox[3]->lane, LaneFight::DRAGON_LANE);
    EXPECT_EQ(shown(panel.nexusHPText), std::to_string(r->rivalNexusMaxHP));
    EXPECT_EQ(panel.topTower->maxHP, match::towerLife(r->rivalTowersMaxHP, LaneFight::TOP_LANE));
    EXPECT_TRUE(active(panel.topTower->towerImage.get()));
    EXPECT_FALSE(active(panel.topTower->deadImage.get()));
}

// What a hit shows, by the tower's life before it and the nexus' life.
TEST_F(TeamPanelTest, BuildingDamageGoesToTheStandingTowerElseToTheNexusAndNeverBelowZero) {
    struct Case {
        const char* what;
        int towerHP, nexusHP, damage;
        // True when the hit brings the nexus to 0. A falling tower alone gives false, as the first
        // case shows.
        bool returned;
        const char* towerDamage;  // the tower's damage number; "" when it was not hit
        // The tower's label starts at 5 from Init(5), not at towerHP. A hit writes what is left of
        // towerHP, so 3 hit for 5 shows "0", while a tower that was not hit keeps "5" even where
        // towerHP is 0.
        const char* towerLife;
        bool towerDestroyed;
        // The nexus shows its number even for a damage of 0, as "-0", whereas a standing tower
        // shows nothing for 0.
        const char* nexusDamage;  // "" when the nexus was not hit
        const char* nexusLife;
    };
    const Case cases[] = {
        {"a tower at 3 hit for 5", 3, 9, 5, false, "-5", "0", true, "", "9"},
        {"a tower down, the nexus at 4 hit for 5", 0, 4, 5, true, "", "5", false, "-5", "0"},
        {"0 on a standing tower", 3, 9, 0, false, "", "5", false, "", "9"},
        {"0 past a fallen tower", 0, 9, 0, false, "", "5", false, "-0", "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Panel& panel = panelFor(r, true);
        panel.topTower->Init(5);
        panel.UpdateNexusHP(c.nexusHP);
        // Empties the damage numbers before the hit, so that a "" afterwards means this hit wrote
        // nothing there.
        panel.clearAllDices();
        bool fell = panel.showBuildingDamage(LaneFight::TOP_LANE, c.damage, c.towerHP, c.nexusHP);
        EXPECT_EQ(fell, c.returned);
        EXPECT_EQ(shown(panel.topTower->damageText), c.towerDamage);
        // The first character is the terminator only for "", so the effect is expected exactly
        // where a damage number is.
        EXPECT_EQ(active(panel.topTower->towerDmgEffect), *c.towerDamage != '\0');
        EXPECT_EQ(shown(panel.topTower->currentHPText), c.towerLife);
        EXPECT_EQ(active(panel.topTower->deadImage.get()), c.towerDestroyed);
        EXPECT_EQ(active(panel.topTower->towerImage.get()), !c.towerDestroyed);
        EXPECT_EQ(shown(panel.coreDamageText), c.nexusDamage);
        EXPECT_EQ(active(panel.coreDamageEffect), *c.nexusDamage != '\0');
        EXPECT_EQ(shown(panel.nexusHPText), c.nexusLife);
        // Each case makes its own panel. The old one is destroyed and a frame run first, so
        // nothing it showed carries over.
        engine::destroy(&panel.gameObject());
        frames(1);
    }
}

TEST_F(TeamPanelTest, ABottomKillOfTheSupportAloneLetsTheCarryBlockWithOneMissClip) {
    Panel& panel = panelFor(r, false);
    // Box 2 is the carry (position 3), box 4 the support (position 5).
    panel.clearAllDices();
    // Queues the number that the choice of the block clip will draw.
    pushInts({1});
    // The list holds the positions killed. The lane's defenders in it play the damage animation,
    // the others block.
    panel.showHeroDefends(LaneFight::BOTTOM_LANE, {DB::CEOPosition::Bot_Support});
    // An empty queue proves that the blocking carry drew its clip number.
    EXPECT_EQ(random->pendingInts(), 0u);
    EXPECT_TRUE(active(panel.heroesBox[2]->blockParticle));
    EXPECT_FALSE(active(panel.heroesBox[4]->blockParticle));
    EXPECT_EQ(panel.heroesBox[4]->anim->currentState(), "RedDamage");
    EXPECT_NE(panel.heroesBox[2]->anim->currentState(), "RedDamage");
    // Clip names count from 1, so the drawn 1 plays the clip ending in 2.
    EXPECT_EQ(core::SoundManager::Instance()->lastSound2D(), "Match/marvek_audio_fx_heroe_block_2");

    // A miss: every defender of the lane blocks, one clip each.
    pushInts({0, 2});
    // With nobody killed both boxes 2 and 4 block, and each draws one of the two queued numbers.
    panel.showHeroDefends(LaneFight::BOTTOM_LANE, {});
    EXPECT_EQ(random->pendingInts(), 0u);
    EXPECT_TRUE(active(panel.heroesBox[4]->blockParticle));
}

TEST_F(TeamPanelTest, AttacksLightTheLanesHeroesAndTheAttackingMarkOfTheirSideOnly) {
    Panel& club = panelFor(r, true);
    Panel& rival = panelFor(r, false);
    // The hero animation is started by a direct call on one panel, while the attacking marks
    // further down follow an event that every panel can hear.
    club.showHeroAttack(LaneFight::BOTTOM_LANE);
    EXPECT_EQ(club.heroesBox[2]->anim->currentState(), "BlueAttack");
    EXPECT_EQ(club.heroesBox[4]->anim->currentState(), "BlueAttack");
    EXPECT_NE(club.heroesBox[0]->anim->currentState(), "BlueAttack");

    // Both panels exist when this is raised. Its first value, true, means that the club attacks,
    // so the rival's panel has to leave its marks off.
    core::GameMode_EventManager::TriggerEvent(
        match::CEOMatchLaneAttackEvent(true, LaneFight::BOTTOM_LANE));
    EXPECT_TRUE(active(club.gamersBox[2]->attackingImage));
    EXPECT_TRUE(active(club.gamersBox[4]->attackingImage));
    EXPECT_FALSE(active(club.gamersBox[0]->attackingImage));
    EXPECT_FALSE(active(rival.gamersBox[2]->attackingImage));
    // The marks stay lit until the turn is reported finished; no call on the panel is needed to
    // clear them.
    core::GameMode_EventManager::TriggerEvent(match::CEOMatchUITurnFinishedEvent());
    EXPECT_FALSE(active(club.gamersBox[2]->attackingImage));
}

TEST_F(TeamPanelTest, ResultsGoToTheGamersOfThePanelAndOthersAreSkipped) {
    Panel& panel = panelFor(r, true);
    // Results find their box by gamer id, not by their place in the list: entry 0 is gamer 13 and
    // lands in box 2. Gamer 23 is on the other side and has no box here.
    match::GamerRoundResults results{match::MatchGamerRoundResult(13),
                                     match::MatchGamerRoundResult(23)};
    results[0].kills = 2, results[0].deaths = 1, results[0].assists = 4;
    results[1].kills = 9;
    panel.refreshGamersResults(results);
    EXPECT_EQ(shown(panel.gamersBox[2]->killsText), "2");
    EXPECT_EQ(shown(panel.gamersBox[2]->deathsText), "1");
    EXPECT_EQ(shown(panel.gamersBox[2]->assistsText), "4");
    for (const auto& box : panel.gamersBox)
        EXPECT_NE(shown(box->killsText), "9");
}

TEST_F(TeamPanelTest, HeroSkillsAreQueuedOnceHoweverManyRoundsAndShownAtTheirPhase) {
    heroSkill(match::HeroSkillType::NO_DEATH_ONCE, 0);
    heroSkill(match::HeroSkillType::BONUS_ON_KILL, 0);
    DB::DAO::Ceo_List_Hero_Skills->getByid(1)->locale = DB::DbString("_skill_one");
    DB::DAO::Ceo_List_Hero_Skills->getByid(3)->locale = DB::DbString("_skill_three");
    text("_skill_one", "Second wind");
    text("_skill_three", "Bloodlust");
    Panel& panel = panelFor(r, true);
    // A second Init on the same panel stands for a second round. Were the panel then listening
    // twice, the single event below would queue two skills.
    panel.Init(r->myStats, r->rivalStats, 0, r->myTowersMaxHP, r->myNexusMaxHP);
    using Phase = match::CEOMatchLogPhaseType;
    auto raise = [](int hero, match::HeroSkillType skill, Phase phase) {
        core::GameMode_EventManager::TriggerEvent(
            match::CEOMatchHeroSkillUsedEvent(hero, skill, phase));
    };
    raise(12, match::HeroSkillType::NO_DEATH_ONCE, Phase::LANE_DEFENSE_RESULT);
    EXPECT_EQ(panel.skillsPending.size(), 1u);
    raise(12, match::HeroSkillType::BONUS_ON_KILL, Phase::LANE_DEFENSE_RESULT);
    raise(22, match::HeroSkillType::BONUS_ON_KILL, Phase::LANE_DEFENSE_RESULT);  // a rival hero
    // Three skills are now pending: two of hero 12 for the defence result and one of hero 11 for
    // another phase. The rival's was not queued.
    raise(11, match::HeroSkillType::NO_DEATH_ONCE, Phase::SKILL_TRIGGER);

    // Releases both skills of hero 12. They share one label, so the later one, "Bloodlust", is
    // what remains readable, and only hero 11's skill is still pending.
    panel.processSkillsForPhase(Phase::LANE_DEFENSE_RESULT);
    EXPECT_TRUE(active(panel.heroesBox[1]->heroSkillText.get()));
    EXPECT_EQ(shown(panel.heroesBox[1]->heroSkillText), "Bloodlust");
    EXPECT_EQ(panel.skillsPending.size(), 1u);
    // Skills of a phase the turn never reaches go at the next clearing.
    panel.clearAllDices();
    EXPECT_TRUE(panel.skillsPending.empty());
    EXPECT_FALSE(active(panel.heroesBox[0]->heroSkillText.get()));
}

TEST_F(TeamPanelTest, TheHighlightLiftsTheLanesBoxesAndTheTowerOrNexusThatDefendsAndPutsThemBack) {
    Panel& panel = panelFor(r, true);
    auto order = [](const auto& box) { return box->canvas->sortingOrder; };
    // Read before any highlight, as the lift is checked relative to these orders and the boxes
    // must return to exactly them.
    int hero = order(panel.heroesBox[1]), gamer = order(panel.gamersBox[1]);
    int tower = order(panel.midTower), nexus = panel.core->canvases[0]->sortingOrder;
    // After the lane come on or off, whether this side attacks, and whether the lane's tower still
    // stands. The last one decides if the tower or the nexus is lifted.
    panel.HighlightLane(LaneFight::MID_LANE, true, false, true);
    EXPECT_EQ(order(panel.heroesBox[1]), hero + 150);
    EXPECT_EQ(order(panel.gamersBox[1]), gamer + 150);
    EXPECT_EQ(order(panel.midTower), tower + 150);
    EXPECT_EQ(panel.core->canvases[0]->sortingOrder, nexus);
    EXPECT_EQ(order(panel.heroesBox[0]), hero);
    // Switched off with the same tower flag as it was switched on, so that the same building is
    // put back.
    panel.HighlightLane(LaneFight::MID_LANE, false, false, true);
    EXPECT_EQ(order(panel.heroesBox[1]), hero);
    EXPECT_EQ(order(panel.midTower), tower);

    // The tower fallen: the nexus defends.
    panel.HighlightLane(LaneFight::MID_LANE, true, false, false);
    EXPECT_EQ(panel.core->canvases[0]->sortingOrder, nexus + 150);
    EXPECT_EQ(panel.core->pssRenderers.size(), 1u);
    EXPECT_EQ(order(panel.midTower), tower);
    panel.HighlightLane(LaneFight::MID_LANE, false, false, false);
    EXPECT_EQ(panel.core->canvases[0]->sortingOrder, nexus);

    // The attackers' effect starts over.
    panel.HighlightLane(LaneFight::TOP_LANE, true, true, true);
    EXPECT_TRUE(active(panel.heroesBox[0]->preAttackParticle));
}

TEST_F(TeamPanelTest, TheNexusSlowMotionWaitsTwoSecondsThenSlowsForATenthOfASecond) {
    Panel& panel = panelFor(r, true);
    // The selected speed and the time scale are both set to 3, and the slow motion has to end on
    // that speed, not on 1.
    ui::MatchViewSpeed::setSelected(3);
    engine::Time::setTimeScale(3);
    // Reaching 0 shows the number and the dead state at once; only the change of time scale waits.
    panel.UpdateNexusHP(0);
    EXPECT_EQ(shown(panel.nexusHPText), "0");
    EXPECT_EQ(panel.core->anim->currentState(), "DEAD");
    // 2 s of scaled time at scale 3: 40 frames of 1/60 s.
    frames(38);
    // Checked two frames short of the 40 and again two frames past them, which leaves room for the
    // frame in which a wait starts or ends.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
    frames(4);
    // The slowed scale is a tenth of the selected speed: 3 becomes 0.3.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    // 0.1 s at scale 0.3: 20 frames.
    frames(14);
    // About 2 of the 20 slow frames had passed before these 14, so some 16 are used. The next 8
    // bring it to about 24, past the end.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    frames(8);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3);
    EXPECT_EQ(core::SoundManager::Instance()->lastSound2D(), "Match/marvek_audio_fx_nexus_kill");
}

}  // namespace

namespace {

TEST_F(TeamPanelTest, EveryWidgetOfTheRoundViewLandsItsBinds) {
    // Has to exist before the layout is built, since it gathers the binds made while it is alive.
    toolkit::BindCheck check;
    engine::GameObject& view = layout::buildMatchRoundWidgets(*canvas);
    // Without this, a build that recorded no binds at all would pass the empty list below.
    EXPECT_NE(check.size(), 0u);
    EXPECT_EQ(check.unlanded(), std::vector<std::string>{});
    EXPECT_EQ(view.getComponentsInChildren<Panel>().size(), 2u);
    EXPECT_EQ(view.getComponentsInChildren<ui::UICEOMatchSimulatorExtendedLaneChance>().size(), 4u);
}

}  // namespace
