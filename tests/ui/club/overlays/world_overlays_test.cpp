/*
 * Checks the timing and the queue of the status icon over a gamer, and the progress panel of his
 * task, by stepping the engine frame by frame. A test calls startWith, triggers a time event where
 * the clock matters, expands a layout onto a fresh object and then counts frames against the
 * expected second. The random draws and the game clock come from the shared fixture. The margins
 * of a frame or two around a change let the tests pin the moment without depending on the exact
 * frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "club/house/member_presence_ports.h"
#include "core/events/time_events.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "overlay_fixture.h"
#include "ui/club/overlays/world_overlays.h"

namespace {

using house::GamerStatusInfo;
using Events = core::GameMode_EventManager;

// Game time and timers move only as frames run, so what a test sets up shows after at least one
// step.
void step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine::Runtime::get().frame();
}

// The frames of 0.25 s each in that many seconds.
constexpr int framesIn(float seconds) {
    // The cast drops any fraction, so the argument should be a multiple of 0.25: 4 s gives 16
    // frames, 14 s gives 56, while 0.3 s would give just 1.
    return static_cast<int>(seconds * 4);
}

class WorldOverlaysTest : public OverlayTest {
  protected:
    template <class Overlay>
    Overlay* build(const toolkit::Node& tree) {
        // The layout carries the component itself, so it has to be expanded before getComponent
        // can find it. The caller gets a bare pointer and frees nothing.
        auto* object = engine::GameObject::create("Overlay");
        toolkit::expandOnto(tree, *object);
        return object->getComponent<Overlay>();
    }
    ui::UICEOWorld_GamerStatus* status() {
        return build<ui::UICEOWorld_GamerStatus>(layout::worldGamerStatusLayout());
    }
    static bool iconUp(ui::UICEOWorld_GamerStatus& overlay) {
        // A missing icon object counts as hidden, so a false result means something only after the
        // icon has been seen up.
        return overlay.statusGO && overlay.statusGO->activeSelf();
    }
};

TEST_F(WorldOverlaysTest, OneStatusShowsForFourSecondsThenReturnsAfterThePauseAndTheWait) {
    startWith();
    Events::TriggerEvent(core::TimeStartEvent());
    // The first wait, the next pause's head start and the second wait.
    random->pushFloat(0);
    random->pushFloat(0);
    random->pushFloat(2);
    ui::UICEOWorld_GamerStatus* overlay = status();
    overlay->AddStatusInfo(GamerStatusInfo::Injuried);
    step(1);
    ASSERT_TRUE(iconUp(*overlay));
    // Frame 1 showed the icon, so these 14 bring the count to 15, just short of the 16 frames in 4
    // s. The 2 after them reach 17, past the end.
    step(framesIn(4) - 2);
    EXPECT_TRUE(iconUp(*overlay));
    step(2);
    EXPECT_FALSE(iconUp(*overlay));
    // The first pause is the whole 14 s; then the 2-s wait.
    step(framesIn(14) + framesIn(2) - 2);
    EXPECT_FALSE(iconUp(*overlay));
    // 62 hidden frames and these 4 make 66, just over the 64 frames of pause and wait.
    step(4);
    EXPECT_TRUE(iconUp(*overlay));
    EXPECT_EQ(overlay->current, GamerStatusInfo::Injuried);
}

TEST_F(WorldOverlaysTest, AStoppedClockHoldsTheIconUpUntilItRunsAgain) {
    startWith();
    Events::TriggerEvent(core::TimeStartEvent());
    ui::UICEOWorld_GamerStatus* overlay = status();
    overlay->AddStatusInfo(GamerStatusInfo::Banned);
    step(framesIn(2));
    Events::TriggerEvent(core::TimeStopEvent());
    // Thirty stopped seconds are far more than the four the icon has. With 8 running frames before
    // and 9 after, it goes at frame 17, as it does without a stop.
    step(framesIn(30));
    EXPECT_TRUE(iconUp(*overlay));
    Events::TriggerEvent(core::TimeStartEvent());
    step(framesIn(2) + 1);
    EXPECT_FALSE(iconUp(*overlay));
}

TEST_F(WorldOverlaysTest, TheQueueKeepsOneOfEachAndRemovalsKeepTheShownStatus) {
    startWith();
    Events::TriggerEvent(core::TimeStartEvent());
    ui::UICEOWorld_GamerStatus* overlay = status();
    overlay->AddStatusInfo(GamerStatusInfo::Mood_Sad);
    overlay->AddStatusInfo(GamerStatusInfo::Banned);
    // A status already queued is not added again, so three calls leave two entries.
    overlay->AddStatusInfo(GamerStatusInfo::Mood_Sad);
    ASSERT_TRUE(overlay->infos);
    EXPECT_EQ(overlay->infos->size(), 2u);
    step(1);
    ASSERT_TRUE(iconUp(*overlay));
    // Show the second: a full cycle on.
    step(framesIn(4) + framesIn(14) + 1);
    ASSERT_EQ(overlay->current, GamerStatusInfo::Banned);
    ASSERT_TRUE(iconUp(*overlay));
    // Removing the one before keeps the same on show; removing the shown one hides it at once.
    overlay->RemoveStatusInfo(GamerStatusInfo::Mood_Sad);
    // One entry is left, so showIndex must have moved down from 1 to 0 with it; otherwise it would
    // point past the end.
    EXPECT_EQ((*overlay->infos)[static_cast<size_t>(overlay->showIndex)], GamerStatusInfo::Banned);
    EXPECT_TRUE(iconUp(*overlay));
    overlay->RemoveStatusInfo(GamerStatusInfo::Banned);
    EXPECT_FALSE(iconUp(*overlay));
    EXPECT_TRUE(overlay->infos->empty());
}

TEST_F(WorldOverlaysTest, AGoodMoodIsShownOnceAndLeavesTheQueue) {
    startWith();
    Events::TriggerEvent(core::TimeStartEvent());
    ui::UICEOWorld_GamerStatus* overlay = status();
    overlay->AddStatusInfo(GamerStatusInfo::Mood_Good);
    step(1);
    EXPECT_TRUE(iconUp(*overlay));
    // The same 17 frames that hide an injury also take the good mood out of the queue, so no later
    // cycle brings it back.
    step(framesIn(4));
    EXPECT_FALSE(iconUp(*overlay));
    EXPECT_TRUE(overlay->infos->empty());
}

TEST_F(WorldOverlaysTest, TheTaskPanelShowsTheEndAndMovesWithGameTime) {
    startWith();
    auto* panel = build<ui::UICEOWorld_TaskInfo>(layout::worldTaskInfoLayout());
    const float day = clock->GetTime();
    // Times are in days, so 10.0f / 24 is ten o'clock. The end reads 12:00 because the fixture's
    // clock stands at the start of a day.
    panel->SetData(nullptr, day + 10.0f / 24, day + 12.0f / 24);
    EXPECT_EQ(panel->endDateText->text(), "12:00");
    clock->setCurrentDate(
        core::GameDate::startDate().addDays(static_cast<double>(day) + 11.0 / 24));
    // The slider follows the clock on a frame, not in SetData: at 11:00 it is (11 - 10) / (12 -
    // 10) = 0.5. The tolerance covers the rounding of float days.
    step(1);
    EXPECT_NEAR(panel->progressSlider->value(), 0.5f, 1e-3f);
    // A task that ends where it starts (a sleep of no minutes) is done, not a division by zero.
    panel->SetData(nullptr, day + 11.0f / 24, day + 11.0f / 24);
    step(1);
    EXPECT_FLOAT_EQ(panel->progressSlider->value(), 1.0f);
}

TEST_F(WorldOverlaysTest, TheMembersWidgetsReachTheOverlaysOnTheirObjects) {
    startWith();
    ui::UICEOWorld_GamerStatus* overlay = status();
    // The house code knows just the game object; the widgets port has to find the overlay on it.
    house::memberWidgets().AddStatusInfo(overlay->gameObject(), GamerStatusInfo::Level_Skills);
    ASSERT_TRUE(overlay->infos);
    EXPECT_EQ(overlay->infos->front(), GamerStatusInfo::Level_Skills);
    house::memberWidgets().setParentStatusInfoVisibility(overlay->gameObject(), false);
    // Hiding switches off the icon's parent and leaves the overlay's own object active.
    EXPECT_FALSE(overlay->statusGO->transform().parent()->gameObject().activeSelf());
    EXPECT_TRUE(overlay->gameObject().activeSelf());
}

}  // namespace
