/*
 * Builds the strip of team members beside the full player sheet and checks its order, its
 * highlight and the event sent on a switch. Init fills the slots from the house and marks the
 * gamer it is given. Pressing another slot moves the mark and announces the new gamer, while a
 * slot without a member ignores the press.
 */
#include <gtest/gtest.h>

#include "base/club/ceo_gamer_events.h"
#include "club/house/ceo_team_member.h"
#include "engine/ui/selectable.h"
#include "players_fixture.h"
#include "ui/club/players/players_sheet_strip.h"

namespace {

using Strip = ui::UICEOPlayersInfoFullScreen_PanelPlayers;

class PlayersSheetStripTest : public PlayersTest {
  protected:
    // The slot count is passed to the layout, so a test can ask for more slots than the house has
    // members.
    Strip& built(int slots) {
        auto* canvas = engine::GameObject::create("Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        engine::GameObject& root = toolkit::expand(layout::playersSheetStripLayout(slots), *canvas);
        return *root.getComponent<Strip>();
    }
    // One flag per slot, empty ones included, so a comparison also proves that no second slot is
    // marked.
    static std::vector<bool> marks(const Strip& strip) {
        std::vector<bool> shown;
        for (const auto& slot : strip.teamMembers)
            shown.push_back(slot->selected->activeSelf());
        return shown;
    }
};

TEST_F(PlayersSheetStripTest, TheStripShowsTheHouseByPositionAndSwitchesTheSheet) {
    loadSeven();
    // One slot more than the house has members: it stays empty.
    Strip& strip = built(6);
    // The argument is a gamer id and not a slot. Gamer 3 plays bot carry, which comes last in the
    // house's order, so the mark belongs at index 4.
    strip.Init(3);
    ASSERT_EQ(strip.teamMembers.size(), 6u);
    // The house's order: top, jungler, mid, support, bot carry.
    std::vector<int> shown;
    // Stops at five, because the sixth slot has no member to read from.
    for (int k = 0; k < 5; ++k)
        shown.push_back(strip.teamMembers[k]->teamMember->GamerDataCEO->id.get());
    EXPECT_EQ(shown, (std::vector<int>{1, 4, 2, 5, 3}));
    EXPECT_FALSE(strip.teamMembers[5]->teamMember);
    EXPECT_EQ(marks(strip), (std::vector<bool>{false, false, false, false, true, false}));

    // Set up after Init, so the count covers the presses alone.
    EventRecorder<club::ChangePlayerInfoFullScreen> changes;
    strip.teamMembers[0]->playerButton->press();
    EXPECT_EQ(marks(strip), (std::vector<bool>{true, false, false, false, false, false}));
    ASSERT_EQ(changes.events.size(), 1u);
    EXPECT_EQ(changes.events[0].gamerDataCeo, gamer(1));
    // The empty slot's button does nothing.
    strip.teamMembers[5]->playerButton->press();
    // The count is still the 1 from the first press, so the empty slot announced nobody.
    EXPECT_EQ(changes.events.size(), 1u);
}

}  // namespace
