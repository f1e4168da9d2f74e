/*
 * Enters a house scene with a headless drawing, sets the clock to twelve, marks one member's
 * outline as hovered and compares the resulting frame with a stored picture. The outline's own
 * state is checked before the picture, so a missing highlighter shows up as such and not just as a
 * differing image.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/reference_image.h"
#include "engine/world/highlighter.h"

#include "base/view/outline_object.h"
#include "club/house/ceo_team_member.h"
#include "club/house/first_house_fixture.h"
#include "club/house/first_house_player.h"
#include "core/time/schedule_manager.h"
#include "support/headless_drawing.h"

// The third house of a new game at noon: every member carries its outline, and the pointer's
// outline switches on a highlighter on each renderer of the member's dressed body, drawn as a rim
// (tests/ui/reference/house_member_outlined.png:
//   VANTARO_UPDATE_REFERENCES=1 ./game_tests --gtest_filter='HouseMemberOutline*').
namespace {

std::filesystem::path reference() {
    return std::filesystem::path(VANTARO_TEST_REFERENCE_DIR) / "house_member_outlined.png";
}

using HouseMemberOutline = FirstHouseTest;

TEST_F(HouseMemberOutline, AMemberUnderThePointerInTheThirdHouseAtNoon) {
    HeadlessDrawing drawing;
    ASSERT_NO_FATAL_FAILURE(drawing.attach(480, 270));
    ASSERT_NO_FATAL_FAILURE(enterHouse(2, "House_team_building"));
    ASSERT_TRUE(runUntil([&] {
        first_house::answerHoldingScreens();
        auto* player = first_house::player();
        return player && player->CurrentStateName() == "CEO_Idle";
    }));
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    ASSERT_NE(clock, nullptr);
    const core::GameDate today = clock->CurrentDate();
    // The date stays as it was and just the hour is replaced, so the picture does not depend on
    // the hour at which the player became idle.
    clock->setCurrentDate(core::GameDate(today.year(), today.month(), today.day(), 12));
    view::OutlineObject* outline = nullptr;
    // There is no break, but the !outline test keeps the first outline found; a member without
    // GamerDataCEO is skipped.
    for (auto* member : rt().findObjectsOfType<house::CEOTeamMember>())
        if (member->GamerDataCEO && !outline) outline = member->GetOutline();
    ASSERT_NE(outline, nullptr) << "every member carries its outline";
    outline->isMouseIn = true;
    outline->SetOutline();
    for (int i = 0; i < 30; ++i)
        rt().frame();
    EXPECT_TRUE(outline->isOutlined);
    // An empty list would let the loop below pass without checking anything, so the test stops
    // here.
    ASSERT_FALSE(outline->highlighters.empty()) << "the body's renderers are outlined";
    for (const auto& highlighter : outline->highlighters)
        EXPECT_TRUE(highlighter && highlighter->isOn());
    expectMatchesReference(drawing.frame(), reference());
    drawing.detach();
}

}  // namespace
