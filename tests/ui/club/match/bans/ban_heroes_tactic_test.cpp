// The hero draft's two tactic panels: set up for the ban phase with their sides' map lanes, both
// switched to the picks, the rival's lanes still the rival's attacking.

#include <gtest/gtest.h>

#include "ban_heroes_fixture.h"
#include "ui/club/match/ban_heroes_map_lane.h"
#include "ui/club/match/info_match_tactic.h"

namespace {

class BanHeroesTacticTest : public BanHeroesTest {
  protected:
    // Gives 0 for an empty lane or a null first gamer, so a lane that was not filled fails the
    // comparison with 11 or 21 instead of crashing the test.
    static int firstGamer(const ui::UICEOBanHeroesMapLane& lane) {
        return lane.attackingGamers.empty() || !lane.attackingGamers[0]
                   ? 0
                   : lane.attackingGamers[0]->id.get();
    }
};

TEST_F(BanHeroesTacticTest, BothPanelsFollowTheDraftsPhaseAndKeepTheirSidesAttacking) {
    auto& screen = opened();
    // Both panels and their lane counts are asserted first because the checks below dereference
    // the panels and index lane 0.
    ASSERT_TRUE(screen.playerTactic && screen.rivalTactic);
    ASSERT_EQ(screen.playerTactic->mapLanes.size(), 4u);
    ASSERT_EQ(screen.rivalTactic->mapLanes.size(), 4u);
    // Each panel lists its own side as the attackers: lane 0 starts with gamer 11 on the club's
    // panel and gamer 21 on the rival's, where myTeamAttacks is false.
    struct Side {
        ui::UICEOInfoMatchTactic* panel;
        bool clubAttacks;
        int topGamer;
    } sides[] = {{screen.playerTactic.get(), true, 11}, {screen.rivalTactic.get(), false, 21}};
    // Run once before and once after the skip with the same sides, so only the phase may differ
    // between the two runs.
    auto check = [&](ui::MapPhase phase) {
        for (const Side& side : sides) {
            SCOPED_TRACE(side.topGamer);
            EXPECT_EQ(side.panel->phase, phase);
            for (const auto& lane : side.panel->mapLanes) {
                EXPECT_EQ(lane->phase, phase);
                EXPECT_EQ(lane->myTeamAttacks, side.clubAttacks);
            }
            EXPECT_EQ(firstGamer(*side.panel->mapLanes[0]), side.topGamer);
        }
    };
    check(ui::MapPhase::Ban);
    screen.onClickSkipButton();
    ASSERT_EQ(screen.phase, ui::MapPhase::Pick);
    check(ui::MapPhase::Pick);
}

}  // namespace
