// The club team's renewal request, answered by the HUD's hooks: the manager leaves the hub at
// once for a renewal negotiation with the gamer.

#include <gtest/gtest.h>

#include <utility>

#include "club/flow/ceo_state_negotiation.h"
#include "club/flow/visitors_fixture.h"
#include "ui/club/hud/hud_ports.h"

namespace {

class HudRenewalHookTest : public VisitorsTest {};

TEST_F(HudRenewalHookTest, ARenewalMovesTheManagerIntoARenewalNegotiationWithTheGamer) {
    start({{1, kClub, 1}}, tableSection("Character_Bio", {"id", "Nick"}, {{"1", "Own"}}));
    mode->setPlayer(controller);
    enterHub();
    ui::HudTeamHooks().startRenewalNegotiation(1);
    EXPECT_EQ(current(), club::CEOState_Negotiation::Name);
    EXPECT_EQ(screens->negotiationScreen, std::make_pair(1, true));
}

}  // namespace
