// The draft map's lanes: where a hover goes in the ban and pick phases, the bottom lane that
// stops following hovers once both its attackers are picked, and an unscouted rival's heroes.

#include "ui/club/match/ban_heroes_map_lane.h"
#include "bans/ban_heroes_fixture.h"

namespace {

using match::CEOMatchHeroSelectedEvent;
using match::CEOMatchHeroTacticHoverEvent;
using ui::MapPhase;
using Bus = core::GameMode_EventManager;

class BanHeroesMapLaneTest : public BanHeroesTest {
  protected:
    // A lane with one or two map heroes per side, the club attacking.
    ui::UICEOBanHeroesMapLane& lane(const std::vector<int>& positions, MapPhase phase) {
        auto* object = engine::GameObject::create("Lane");
        auto* made = object->addComponent<ui::UICEOBanHeroesMapLane>();
        std::vector<DB::CGamer_Data_CeoPtr> clubGamers, rivalGamers;
        match::HeroList clubHeroes, rivalHeroes;
        for (int position : positions) {
            clubGamers.push_back(clubSide.gamers[position - 1]);
            rivalGamers.push_back(rivalSide.gamers[position - 1]);
            clubHeroes.push_back(clubSide.picks[position - 1].hero);
            rivalHeroes.push_back(rivalSide.picks[position - 1].hero);
            for (auto* side : {&made->heroBoxes, &made->rivalHeroBoxes}) {
                auto* hero = engine::GameObject::create("Map Hero");
                hero->transform().setParent(&object->transform(), false);
                side->emplace_back(hero->addComponent<ui::UICEOBanHeroesMapHero>());
            }
        }
        made->Init(clubGamers, clubHeroes, rivalGamers, rivalHeroes, true, phase);
        return *made;
    }

    static void hover(const DB::CCeo_List_HeroesPtr& hero, bool in, bool fromMap = false) {
        CEOMatchHeroTacticHoverEvent e(hero, in, fromMap, true);
        Bus::TriggerEvent(e);
    }
    static void pick(const DB::CCeo_List_HeroesPtr& hero, bool club) {
        CEOMatchHeroSelectedEvent e(hero, club);
        Bus::TriggerEvent(e);
    }
};

TEST_F(BanHeroesMapLaneTest, ABanPhaseHoverGoesToTheRivalsMapHeroesAPickPhaseOneToTheClubs) {
    opened();
    auto other = hero(201, 2);
    struct Case {
        MapPhase phase;
        bool clubSide;
    } cases[] = {{MapPhase::Ban, false}, {MapPhase::Pick, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        auto& mid = lane({2}, c.phase);
        hover(other, true);
        auto& changed = c.clubSide ? mid.heroBoxes : mid.rivalHeroBoxes;
        auto& kept = c.clubSide ? mid.rivalHeroBoxes : mid.heroBoxes;
        EXPECT_EQ(changed[0]->baseHero->id, 201);
        EXPECT_NE(kept[0]->baseHero->id, 201);
        // The lane's own lists stay as they were; leaving restores the map hero.
        EXPECT_EQ(mid.attackingHeroes[0]->id, 12);
        EXPECT_EQ(mid.defendingHeroes[0]->id, 22);
        hover(other, false);
        EXPECT_NE(changed[0]->baseHero->id, 201);
        // A hover that comes from the map changes nothing.
        hover(other, true, true);
        EXPECT_NE(changed[0]->baseHero->id, 201);
        engine::destroyImmediate(&mid.gameObject());
    }
}

TEST_F(BanHeroesMapLaneTest, TheBottomLaneStopsFollowingHoversOnceItsCarryAndSupportArePicked) {
    opened();
    auto& bottom = lane({3, 5}, MapPhase::Pick);
    auto carry = hero(203, 3);
    auto support = hero(205, 5);
    pick(carry, true);
    EXPECT_FALSE(bottom.heroSelected);
    EXPECT_EQ(bottom.heroBoxes[0]->baseHero->id, 203);
    pick(support, true);
    EXPECT_TRUE(bottom.heroSelected);
    EXPECT_EQ(bottom.heroBoxes[1]->baseHero->id, 205);
    hover(hero(213, 3), true);
    EXPECT_EQ(bottom.heroBoxes[0]->baseHero->id, 203);
    // A rival's pick still reaches the defending side.
    pick(hero(223, 3), false);
    EXPECT_EQ(bottom.rivalHeroBoxes[0]->baseHero->id, 223);
}

TEST_F(BanHeroesMapLaneTest, AnUnscoutedRivalsMapHeroIsHiddenUntilTheRivalPicksIt) {
    auto& screen = opened();
    auto& top = lane({1}, MapPhase::Pick);
    EXPECT_TRUE(top.heroBoxes[0]->canSeeHero);
    EXPECT_FALSE(top.rivalHeroBoxes[0]->canSeeHero);
    // The rival picks its own top hero; the pre-selection hears it before the lane redraws.
    screen.onClickSkipButton();
    auto rivalTop = rivalSide.picks[0].hero;
    pick(rivalTop, false);
    EXPECT_EQ(top.rivalHeroBoxes[0]->baseHero->id, rivalTop->id);
    EXPECT_TRUE(top.rivalHeroBoxes[0]->canSeeHero);
}

}  // namespace
