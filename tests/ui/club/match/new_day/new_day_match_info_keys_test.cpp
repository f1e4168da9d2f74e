// The new-day pop-up's scouting button is reached by keyboard.

#include "../../../console/pad_keys_fixture.h"
#include "base/ui/gui_type.h"
#include "engine/ui/selectable.h"
#include "ui/club/match/new_day/new_day_match_info.h"

namespace {

class NewDayMatchInfoKeysTest : public PadKeysTest {
  protected:
    // The base SetUp has to come first, because the lines below use its manager to show the
    // pop-up.
    void SetUp() override {
        PadKeysTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the pop-up would be shown on a half-prepared fixture.
        if (HasFatalFailure()) return;
        manager->ShowGUI(ui::GUIType::CEO_NEW_DAY_MATCH_INFO);
        frames(3);
        screen = dynamic_cast<ui::UICEONewDayMatchInfo*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_NEW_DAY_MATCH_INFO)));
        ASSERT_NE(screen, nullptr);
        // The test dereferences the button; a fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(screen->startScoutingButton);
    }

    ui::UICEONewDayMatchInfo* screen = nullptr;
};

TEST_F(NewDayMatchInfoKeysTest, TabReachesTheScoutingButton) {
    EXPECT_TRUE(tabTo(*screen->startScoutingButton, 50));
}

}  // namespace
