/*
 * Sends open requests to the screen service and checks which screens open, what they were given
 * and what a second request changes. The requests go through core::screens() or through a
 * GUIManagerScreens made in the test, and the screens are then found by their GUIType. The hero
 * widget is the exception: it is handed to the manager and moved to a new parent instead of being
 * opened by a request.
 */
#include <gtest/gtest.h>

#include "core/events/screen_events.h"
#include "core/screens/dayflow_requests.h"
#include "core/screens/house_requests.h"
#include "core/screens/screen_service.h"
#include "core/screens/team_requests.h"
#include "data/club/team_tasks.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_pass.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "play_through/harness/play_driver.h"
#include "ui/club/overlays/hover_tooltips.h"
#include "ui/club/overlays/team_task_screens.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/framework/gui_manager_screens.h"
#include "ui/framework/screen_fixture.h"
#include "ui/framework/widgets/hero_boxes.h"

namespace {

using ui::GUIType;

class OverlayOpenersTest : public ScreenTest {
  protected:
    // Call it once the card is open, as the GUI found for the type goes straight to screenOf. The
    // result is null if the screen is of another class.
    ui::UICEOStaffTolltipInfo* staffTooltip() {
        return dynamic_cast<ui::UICEOStaffTolltipInfo*>(
            screenOf(manager->GetGUI(GUIType::CEO_CONTEXTUAL_STAFF_INFO)));
    }
};

TEST_F(OverlayOpenersTest, TheStaffCardOpensTowardsTheMiddleAndClosesWhenTheCameraMoves) {
    core::screens().open(core::StaffMemberHoverRequest{nullptr, {}});
    ASSERT_TRUE(manager->IsScreenOpen(GUIType::CEO_CONTEXTUAL_STAFF_INFO));
    ui::UICEOStaffTolltipInfo* tooltip = staffTooltip();
    ASSERT_NE(tooltip, nullptr);
    ASSERT_TRUE(tooltip->menuBoxTransform);
    const float width = tooltip->menuBoxTransform->size().x;
    // Left of the middle of the 1920 wide screen the card goes 100 units to the right of the
    // pointer, 500 + 100 = 600, and keeps the pointer's y.
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({500, 300}).x, 600);
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({500, 300}).y, 300);
    // In the right half it moves left by its own width plus 100. A card 400 wide would be placed
    // at 1500 - 500 = 1000.
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({1500, 300}).x, 1500 - (width + 100));
    // 960 is the exact middle and counts as the right half, so the card opens to the left.
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({960, 300}).x, 960 - (width + 100));
    // At the screen's top or foot the card stays whole on the screen, clear of its edges.
    const float height =
        engine::ui::preferredSizeOf(tooltip->menuBoxTransform->gameObject(), 1920).y;
    ASSERT_GT(height, 0);
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({500, 0}).y, 24);
    // The y is held inside a margin of 24 units at both ends. For a card 200 high, a pointer at
    // 1070 would give 1080 - 200 - 24 = 856.
    EXPECT_FLOAT_EQ(tooltip->CardPositionFor({500, 1070}).y, 1080 - height - 24);

    // No frame runs between the event and the check, so the card has to close while the event is
    // being handled.
    core::GameMode_EventManager::TriggerEvent(core::UpdatedCameraEvent());
    EXPECT_FALSE(manager->IsScreenOpen(GUIType::CEO_CONTEXTUAL_STAFF_INFO));
}

TEST_F(OverlayOpenersTest, TheHouseCharactersHoverReachesTheCardsThroughTheScreenService) {
    // Goes through a service object made here, with default requests that name no member, and both
    // cards still have to open.
    ui::GUIManagerScreens screens;
    screens.open(core::StaffMemberHoverRequest{});
    EXPECT_TRUE(screens.isOpen(GUIType::CEO_CONTEXTUAL_STAFF_INFO));
    screens.open(core::TeamMemberHoverRequest{});
    EXPECT_TRUE(screens.isOpen(GUIType::CEO_CONTEXTUAL_INFO));
}

// A card opened beside the pointer lets a press through to the house under it.
TEST_F(OverlayOpenersTest, TheHoverCardsLetThePointerThrough) {
    core::screens().open(core::TeamMemberHoverRequest{nullptr, {}});
    core::screens().open(core::StaffMemberHoverRequest{nullptr, {}});
    // The frames and the layout pass come before pixelRect is read, because the middle of a box
    // without a size would prove nothing. The width check below guards the same point.
    engine::Runtime::get().runFrames(2);
    engine::ui::layoutCanvases(engine::ui::Screen::width(), engine::ui::Screen::height());
    for (GUIType card : {GUIType::CEO_CONTEXTUAL_INFO, GUIType::CEO_CONTEXTUAL_STAFF_INFO}) {
        SCOPED_TRACE(enumName(card));
        auto* tooltip = dynamic_cast<ui::UICEOHoverTooltipBase*>(screenOf(manager->GetGUI(card)));
        ASSERT_NE(tooltip, nullptr);
        ASSERT_TRUE(tooltip->menuBoxTransform);
        engine::ui::Rect box = tooltip->menuBoxTransform->pixelRect();
        ASSERT_GT(box.width, 0);
        engine::GameObject* hit =
            play_through::PlayDriver::hitAt({box.x + box.width / 2, box.y + box.height / 2});
        // Hitting nothing passes, and so does hitting something outside the card. The name is
        // streamed only when the check fails, and then hit is not null.
        EXPECT_TRUE(!hit || !hit->transform().isChildOf(tooltip->transform())) << hit->name();
    }
}

TEST_F(OverlayOpenersTest, TheTeamTaskScreensOpenWithTheirTaskAndNotTwice) {
    engine::LogCapture log;
    auto task = std::make_shared<DB::CCeo_List_Team_Tasks>();
    core::screens().open(core::TeamTaskInfoRequest{task});
    core::screens().open(core::TeamTaskResultRequest{task});
    for (GUIType type : {GUIType::CEO_TEAMTASK, GUIType::CEO_TEAMTASK_RESULT})
        EXPECT_TRUE(manager->IsScreenOpen(type)) << enumName(type);
    auto* info = dynamic_cast<ui::UICEOTaskInfo*>(screenOf(manager->GetGUI(GUIType::CEO_TEAMTASK)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->teamTask, task);
    // An open screen keeps the task it shows.
    core::screens().open(core::TeamTaskInfoRequest{std::make_shared<DB::CCeo_List_Team_Tasks>()});
    // The second request carried a different task object, so still finding the first one shows
    // that the request did not replace it.
    EXPECT_EQ(info->teamTask, task);
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
}

TEST_F(OverlayOpenersTest, TheTaskTimeLapseIsDeprecatedAndOpensOnce) {
    engine::LogCapture log;
    core::screens().open(core::TaskTimeLapseRequest{3, 0, 1});
    ASSERT_TRUE(manager->IsScreenOpen(GUIType::CEO_TIME_LAPSE));
    auto* first = manager->GetGUI(GUIType::CEO_TIME_LAPSE);
    core::screens().open(core::TaskTimeLapseRequest{3, 0, 1});
    // The same GUI pointer after the second request shows that the open screen was kept and not
    // replaced.
    EXPECT_EQ(manager->GetGUI(GUIType::CEO_TIME_LAPSE), first);
    int deprecated = 0;
    for (const auto& line : log.lines())
        if (line.level == engine::LogLevel::Warning && line.text == "DEPRECATED") ++deprecated;
    // The warning is logged for both requests, including the one that opens nothing new.
    EXPECT_EQ(deprecated, 2);
}

TEST_F(OverlayOpenersTest, TheSeasonTimeLapseOpensOnlyWhenItIsNotLoaded) {
    engine::LogCapture log;
    core::screens().open(core::SeasonTimeLapseRequest{5, 10, 40});
    auto* lapse = dynamic_cast<ui::UICEOTimeLapseSeason*>(
        manager->GetGUI(GUIType::CEO_TIME_LAPSE_SEASON)->screen.get());
    ASSERT_NE(lapse, nullptr);
    // Marks the open lapse with a count of 2, so that a second set-up which reset the count would
    // be noticed.
    lapse->secondsCount = 2.0f;
    // Already open: the second call sets nothing up again.
    core::screens().open(core::SeasonTimeLapseRequest{7, 20, 30});
    EXPECT_TRUE(manager->IsScreenOpen(GUIType::CEO_TIME_LAPSE_SEASON));
    // These values come from the first request: the duration is 5 and the distance 40 - 10 = 30.
    // The second request would have given 7 and 30 - 20 = 10.
    EXPECT_FLOAT_EQ(lapse->timeLapseDuration, 5.0f);
    EXPECT_FLOAT_EQ(lapse->realTimeDistance, 30.0f);
    EXPECT_FLOAT_EQ(lapse->secondsCount, 2.0f);
    EXPECT_FALSE(log.containsPart("NOT BUILT"));
}

TEST_F(OverlayOpenersTest, TheHeroWidgetMovesToItsAnchorsOrigin) {
    // Parent and popup both start with an offset, so a move that kept the old local position or
    // the old world position would miss the zeros expected below.
    auto* old = engine::GameObject::create("Old Parent");
    old->transform().localPosition = engine::Vec3(5, 5, 0);
    auto* popup = engine::GameObject::create("Hero Info");
    popup->transform().setParent(&old->transform(), false);
    popup->transform().localPosition = engine::Vec3(30, 40, 0);
    auto* info = popup->addComponent<ui::UICEOCommonHeroInfo>();
    auto* anchor = engine::GameObject::create("Anchor");
    anchor->transform().localPosition = engine::Vec3(200, 100, 0);
    // Fills the manager's slot for an existing widget, so that ShowCEOHeroInfo works on this
    // popup. The hero passed is null, as only the move is tested.
    manager->_existingCeoHeroInfo = engine::Ref<ui::UICEOCommonHeroInfo>(info);
    manager->ShowCEOHeroInfo(nullptr, &anchor->transform());
    EXPECT_EQ(popup->transform().parent(), &anchor->transform());
    EXPECT_FLOAT_EQ(popup->transform().localPosition.x, 0);
    EXPECT_FLOAT_EQ(popup->transform().localPosition.y, 0);
    EXPECT_FLOAT_EQ(popup->transform().position().x, 200);
}

}  // namespace
