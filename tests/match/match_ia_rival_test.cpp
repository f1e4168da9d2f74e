// The computer rival's lane commands: five levels, the snap to the nearest, the focus lane and
// what a fallen tower adds to a lane's defence score.

#include <cmath>
#include <limits>

#include "match/kyn_match_ia_rival.h"
#include "match/match_fixture.h"

namespace {

class IARivalTest : public MatchTest {
  protected:
    void SetUp() override {
        MatchTest::SetUp();
        setBalance({{"gb_Match_attack_lineup", "25"},
                    {"gb_ia_lane_chance_ponderizer", "1"},
                    {"gb_ia_tower_hp_ponderizer", "1"}});
        rival = match::KYNMatchIARival::Instance();
    }
    match::KYNMatchIARival* rival = nullptr;
};

TEST_F(IARivalTest, FiveLevelsAndTheNearestWithTiesToTheLower) {
    EXPECT_EQ(rival->maxTowerHP, 5);
    std::array<float, 5> levels{0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    EXPECT_EQ(rival->roundValues, levels);
    struct Case {
        float ratio;
        float level;
    } cases[] = {{3.0f, 1.5f},
                 {0.62f, 0.5f},
                 {0.625f, 0.5f},
                 {1.1f, 1.0f},
                 {1.2f, 1.25f},
                 {0.0f, 0.5f},
                 {std::numeric_limits<float>::infinity(), 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_FLOAT_EQ(rival->getClampedRatio(c.ratio), c.level);
    }
    // The score: kill chance plus the tower life lost, each weighed, cut to a whole number.
    setBalance({{"gb_ia_lane_chance_ponderizer", "0.5"}, {"gb_ia_tower_hp_ponderizer", "1.5"}});
    EXPECT_EQ(rival->calculeLaneScore(45, 2), 27);  // 22.5 + 4.5
}

TEST_F(IARivalTest, EvenLanesFocusTopAtTheHighestLevelAndAFallenTowerAddsTheNexusDamage) {
    auto r = round();
    EventRecorder<match::CEOMatchRefreshIACommands> refreshed;
    rival->InitRound(r);
    EXPECT_TRUE(stats->getRivalLaneFocus(match::LaneFight::TOP_LANE));
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::TOP_LANE), 1.5f);
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::MID_LANE), 1.0f);
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::BOTTOM_LANE), 1.0f);
    EXPECT_EQ(refreshed.events.size(), 1u);

    // The expected mid ratio from the club's lane statistics and the towers.
    auto midRatio = [&] {
        auto s = stats->calculeLaneStats(match::LaneFight::MID_LANE, true, false, false);
        int tower = match::towerLife(r->rivalTowersHP, match::LaneFight::MID_LANE);
        float a = static_cast<float>(rival->calculeLaneScore(
            100 - s.HeroDefense, match::towerLife(r->myTowersHP, match::LaneFight::MID_LANE)));
        float b = static_cast<float>(rival->calculeLaneScore(100 - s.HeroAttack, tower) +
                                     (tower == 0 ? r->rivalNexusMaxHP - r->rivalNexusHP : 0));
        return a / b;
    };
    r->rivalNexusHP = r->rivalNexusMaxHP - 40;
    r->rivalTowersHP[match::LaneFight::MID_LANE] = 1;
    r->myTowersHP[match::LaneFight::BOTTOM_LANE] = 1;  // the club is exposed in bottom: focus there
    rival->CalculeCommands();
    float withTower = midRatio();
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::MID_LANE),
                    rival->getClampedRatio(withTower));
    EXPECT_TRUE(stats->getRivalLaneFocus(match::LaneFight::BOTTOM_LANE));
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::BOTTOM_LANE), 1.5f);

    r->rivalTowersHP[match::LaneFight::MID_LANE] = 0;
    rival->CalculeCommands();
    float fallen = midRatio();
    EXPECT_LT(fallen, withTower);
    EXPECT_FLOAT_EQ(stats->getRivalLaneAggresivity(match::LaneFight::MID_LANE), 0.5f);
}

TEST_F(IARivalTest, TheClubsPlanIsTheRivalsPlanFromTheOtherSide) {
    using match::LaneFight;
    // One side strong in top and weak in bottom, its mid tower fallen and its nexus hurt, the
    // other even with a hurt top tower; the planner is asked for the shaped side.
    auto shape = [](match::MatchTeamRoundStats& side) {
        for (const auto& g : side.gamerTotalAtts) {
            bool top = g->position == DB::CEOPosition::Top;
            bool bottom = g->position == DB::CEOPosition::Bot_Carry ||
                          g->position == DB::CEOPosition::Bot_Support;
            g->HeroAttack = top ? 80.0f : bottom ? 30.0f : 50.0f;
            g->HeroDefense = top ? 40.0f : bottom ? 70.0f : 50.0f;
        }
    };
    auto plannedFor = [](match::MatchRoundResult& r, bool club) {
        auto& shapedTowers = club ? r.myTowersHP : r.rivalTowersHP;
        auto& otherTowers = club ? r.rivalTowersHP : r.myTowersHP;
        shapedTowers[LaneFight::MID_LANE] = 0;
        (club ? r.myNexusHP : r.rivalNexusHP) -= 3;
        otherTowers[LaneFight::TOP_LANE] = 2;
    };
    struct Plan {
        float levels[3];
        LaneFight focus;
    };

    auto asRival = round();
    shape(*asRival->rivalStats);
    plannedFor(*asRival, false);
    rival->InitRound(asRival);
    Plan rivals{{stats->getRivalLaneAggresivity(LaneFight::TOP_LANE),
                 stats->getRivalLaneAggresivity(LaneFight::MID_LANE),
                 stats->getRivalLaneAggresivity(LaneFight::BOTTOM_LANE)},
                stats->getRivalLaneSelected()};
    ASSERT_TRUE(stats->isRivalAnyLaneSeleted());
    EXPECT_FALSE(stats->isAnyLaneSeleted());

    auto asClub = round();
    shape(*asClub->myStats);
    plannedFor(*asClub, true);
    EventRecorder<match::CEOMatchRefreshPlayerCommands> refreshed;
    rival->planClubRound(asClub);
    ASSERT_TRUE(stats->isAnyLaneSeleted());
    EXPECT_FALSE(stats->isRivalAnyLaneSeleted());
    EXPECT_EQ(stats->getLaneSelected(), rivals.focus);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(stats->getLaneAggresivity(match::kTowerLanes[i]), rivals.levels[i]);
    }
    EXPECT_EQ(refreshed.events.size(), 1u);
    // The plan leans: not every lane at one level.
    EXPECT_FALSE(rivals.levels[0] == rivals.levels[1] && rivals.levels[1] == rivals.levels[2]);
}

}  // namespace
