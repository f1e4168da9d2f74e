/*
 * Checks the heroes tab of the roster: the row of each position, and the detail view a row opens
 * on one hero. A press in a row sets the view's gamer and hero; the view's arrows then change the
 * hero, and another row's switch changes the gamer. The tests rely on table order, where slot 0 of
 * the top row is hero 11 and slot 0 of the jungler's is 41.
 */
#include <gtest/gtest.h>

#include "data/catalogs/hero_mastery.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "players_fixture.h"
#include "ui/club/players/players_heroes.h"
#include "ui/framework/widgets/widget_icons.h"

namespace {

using Panel = ui::UICEOPlayersHeroPanel;

// The club of seven with three top heroes (11 to 13) and two junglers (41, 42); hero 11 has
// no attack and takes 3 defense.
class PlayersHeroesTest : public PlayersTest {
  protected:
    void SetUp() override {
        PlayersTest::SetUp();
        // The flag columns Top and Jungler decide which row lists a hero. Three heroes against two
        // is deliberate: a slot number valid for the top gamer can be missing for the jungler.
        loadSeven(
            tableSection("Ceo_GameBalance", {"id", "value"},
                         {{"gb_hero_exp_req_base", "100"}, {"gb_hero_exp_req_multiplier", "100"}}) +
            tableSection("Ceo_GameBalance_Match", {"id", "value"},
                         {{"gb_Starts_Bonus_Heroe", "10"}}) +
            tableSection("Ceo_List_Heroes",
                         {"id", "loca_name", "attack", "defense", "nexus_attack", "nexus_defense",
                          "Top", "Jungler", "skill1Id", "skill2Id"},
                         {{"11", "_hero_eleven", "0", "-3", "7", "4", "1", "0", "5", "6"},
                          {"12", "_hero_twelve", "10", "10", "10", "10", "1", "0", "5", "6"},
                          {"13", "_hero_thirteen", "8", "8", "8", "8", "1", "0", "5", "6"},
                          {"41", "_hero_forty_one", "9", "9", "9", "9", "0", "1", "5", "6"},
                          {"42", "_hero_forty_two", "9", "9", "9", "9", "0", "1", "5", "6"}}) +
            tableSection("Ceo_List_Hero_Skills", {"id", "locale"},
                         {{"5", "_skill_five"}, {"6", "_skill_six"}}));
        opened();
        // The tab is opened here already, so a test that changes mastery afterwards must open it
        // again to see the change.
        players->OnOpenHeroes();
    }
    ui::UICEOPlayersHeroes& tab() { return *players->uiHeroes; }
    // Rows count from 0 and positions from 1: row(0) belongs to gamer 1, the top, and row(3) to
    // gamer 4, the jungler.
    ui::UICEOPlayersHeroesGamer& row(int index) { return *tab().gamers[index]; }
    Panel& view() { return *tab().heroPanel; }
    static DB::CCeo_List_HeroesPtr hero(int id) { return DB::DAO::Ceo_List_Heroes->getByid(id); }
    // Writes the total points needed for the level, so the gamer stands exactly on its threshold.
    // The screen does not hear of it until it is filled again.
    static void setHeroLevel(int gamerId, int heroId, int level) {
        DB::CCeo_Gamer_DomainDAO::getDomain(gamerId, heroId)->domain_exp_points =
            DB::CCeo_Gamer_DomainDAO::calculeTotalExpReqForLevel(level);
    }
    int shownStars() {
        int stars = 0;
        for (const auto& star : view().domainStarsGOList)
            stars += star->activeSelf();
        return stars;
    }
};

TEST_F(PlayersHeroesTest, ARowListsTheHeroesOfHisPositionWithHisMastery) {
    // Level 5 is the top of the scale, so hero 12 reads 5 of 5 and gets the maxed image, while
    // hero 11, never played, stays at 0.
    setHeroLevel(1, 12, 5);
    players->OnOpenHeroes();
    ui::UICEOPlayersHeroesGamer& top = row(0);
    ASSERT_EQ(top.gamer, gamer(1));
    ASSERT_EQ(top.heroes.size(), 3u);
    EXPECT_EQ(top.heroes[1]->id, 12);
    EXPECT_FALSE(top.maxedImages[0]->activeSelf());
    EXPECT_TRUE(top.maxedImages[1]->activeSelf());
    EXPECT_FLOAT_EQ(top.heroLevelSlider[1]->value(), 5);
    EXPECT_FLOAT_EQ(top.heroLevelSlider[1]->maxValue(), 5);
    EXPECT_EQ(top.heroExpTexts[0]->text(), "0");
    // Slots past the position's heroes keep what they had.
    EXPECT_TRUE(top.heroNames[3]->text().empty());
    EXPECT_EQ(row(3).heroes.size(), 2u);
    // The view opens on a hero and shows his stars.
    top.selectHeroButtons[1]->setIsOn(true);
    ASSERT_TRUE(view().IsViewOpen());
    EXPECT_EQ(view().currentHero, hero(12));
    EXPECT_EQ(shownStars(), 5);
    EXPECT_FLOAT_EQ(view().expSlider->value(), 5);
    EXPECT_EQ(view().bonusStatsTexts[0]->text(), "+10%");
}

TEST_F(PlayersHeroesTest, TheTotalsShowTheirSignAndColour) {
    // Gamer 1 has no mastery here, so the bonus is 0 and each total equals the hero's base value:
    // 0, -3 and 7.
    row(0).onClickSelectHero(0);
    const engine::Color positive = widgets::interfaceColor("positive_result");
    const engine::Color negative = widgets::interfaceColor("negative_result");
    // Zero counts as positive: it takes a plus sign and the positive colour.
    EXPECT_EQ(view().statsTotal1->text(), "+0");
    EXPECT_EQ(view().statsTotal1->color, positive);
    EXPECT_EQ(view().statsTotal2->text(), "-3");
    EXPECT_EQ(view().statsTotal2->color, negative);
    EXPECT_EQ(view().statsTotal3->text(), "+7");
    EXPECT_EQ(view().statsBase2->text(), "-3");
    EXPECT_EQ(view().statsBonus1->text(), "(+0)");
}

TEST_F(PlayersHeroesTest, TheArrowsWalkRoundTheHeroesOfThePosition) {
    // Slot 2 is hero 13, the last of three. Next wraps to slot 0, hero 11; previous wraps back to
    // 13 and then steps to 12.
    row(0).onClickSelectHero(2);
    ASSERT_EQ(view().GetCurrentIndex(), 2);
    view().nextHeroButton->press();
    EXPECT_EQ(view().currentHero, hero(11));
    view().previousHeroButton->press();
    EXPECT_EQ(view().currentHero, hero(13));
    view().previousHeroButton->press();
    EXPECT_EQ(view().currentHero, hero(12));
    // The arrows change the hero and leave the gamer alone.
    EXPECT_EQ(view().currentGamer, gamer(1));
}

TEST_F(PlayersHeroesTest, TheGamerSwitchKeepsTheSlotOrTakesTheFirstHero) {
    struct Case {
        int topSlot;
        int junglerHero;
    };
    // From slot 1 the jungler also has a slot 1, hero 42. From slot 2 he has none, as his list
    // ends at 1, so the view falls back to his first hero, 41.
    for (const Case& c : {Case{1, 42}, Case{2, 41}}) {
        SCOPED_TRACE(c.topSlot);
        row(0).onClickSelectHero(c.topSlot);
        row(3).GamerSwitchButton->press();
        EXPECT_EQ(view().currentGamer, gamer(4));
        EXPECT_EQ(view().currentHero, hero(c.junglerHero));
    }
    // Closed, the switch shows nothing.
    view().backButton->press();
    EXPECT_FALSE(view().IsViewOpen());
    EXPECT_FALSE(view().gameObject().activeSelf());
    // With the view closed, the switch neither opens it nor changes its gamer, who is still number
    // 4 from the loop.
    row(0).GamerSwitchButton->press();
    EXPECT_FALSE(view().IsViewOpen());
    EXPECT_EQ(view().currentGamer, gamer(4));
}

TEST_F(PlayersHeroesTest, TheDetailViewIsMadeOnceAndStartsClosedEveryOpening) {
    // The view is left open while the tab changes, so the return has something to close. The
    // single child shows that the second opening reuses the view and does not add another.
    row(0).onClickSelectHero(0);
    players->OnOpenSkills();
    players->OnOpenHeroes();
    EXPECT_EQ(tab().heroPanelParent->transform().childCount(), 1u);
    EXPECT_FALSE(view().IsViewOpen());
    EXPECT_FALSE(view().gameObject().activeSelf());
}

}  // namespace
