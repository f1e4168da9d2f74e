/*
 * Opens the time-lapse overlay through screen requests and reads its clock text after a chosen
 * number of frames of a chosen length. The sponsor request runs the clock from one time to
 * another, while the task request logs a warning and leaves it at midnight. Frame length is a
 * setting of the shared runtime, so the fixture's helper puts the usual value back after each run.
 */
#include <string>

#include "core/screens/dayflow_requests.h"
#include "core/screens/screen_service.h"
#include "core/screens/sponsor_requests.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "ui/club/dayflow/ui_ceo_time_lapse.h"
#include "ui/framework/screen_fixture.h"

namespace {

// Times are fractions of a day, so 12 * kHour is 0.5, or noon.
constexpr float kHour = 1.0f / 24.0f;

class TimeLapseTest : public ScreenTest {
  protected:
    ui::UICEOTimeLapse* lapse() {
        return dynamic_cast<ui::UICEOTimeLapse*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TIME_LAPSE)));
    }
    // Opens the sponsor event's overlay for the span, as the team-event state does.
    ui::UICEOTimeLapse* openSponsorLapse(float from, float to) {
        // The two null arguments leave the span as the one thing the request carries.
        core::screens().open(core::SponsorTimeLapseRequest{nullptr, nullptr, from, to});
        return lapse();
    }
    static void frames(float delta, int count) {
        engine::Runtime& rt = engine::Runtime::get();
        rt.setFixedDelta(delta);
        for (int i = 0; i < count; ++i)
            rt.frame();
        // Without this, later frames, such as those that follow a close, would still run at the
        // test's long step.
        rt.setFixedDelta(1.0f / 60.0f);
    }
};

TEST_F(TimeLapseTest, TheClockRunsThroughTheSpanOnFrameTimeAndStandsAtItsEnd) {
    struct Case {
        const char* name;
        float from, to;
        float delta;
        int frames;
        std::string shown;
    };
    // The cases imply a three-second run: 3 frames of 0.5 s are half of it and show 15:00 between
    // 12:00 and 18:00. Across midnight, 4 frames are 2 s, two thirds of six hours, so 22 + 4 = 26,
    // shown as 02:00.
    const Case cases[] = {
        {"half the duration", 12 * kHour, 18 * kHour, 0.5f, 3, "15:00"},
        {"a frame longer than the duration", 12 * kHour, 18 * kHour, 5.0f, 1, "18:00"},
        {"past the end it stands", 12 * kHour, 18 * kHour, 0.5f, 12, "18:00"},
        {"an event of no hours", 12 * kHour, 12 * kHour, 0.5f, 3, "12:00"},
        {"across midnight", 22 * kHour, 28 * kHour, 0.5f, 4, "02:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::UICEOTimeLapse* overlay = openSponsorLapse(c.from, c.to);
        ASSERT_NE(overlay, nullptr);
        frames(c.delta, c.frames);
        EXPECT_EQ(overlay->timeText->text(), c.shown);
        // Closed and given two frames so that the next case opens the overlay afresh with its own
        // span.
        core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
        frames(1.0f / 60.0f, 2);
    }
}

TEST_F(TimeLapseTest, TheTaskLapseIsDeprecatedAndShowsMidnightThroughout) {
    engine::LogCapture log;
    // A span from 10:00 to 20:00 would show other hours if it were used, so 00:00 at every step
    // proves it is ignored.
    const core::TaskTimeLapseRequest values{3.0f, 10 * kHour, 20 * kHour};
    core::screens().open(values);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "DEPRECATED"));
    ui::UICEOTimeLapse* overlay = lapse();
    ASSERT_NE(overlay, nullptr);
    for (int step = 0; step < 3; ++step) {
        frames(1.0f, 1);
        EXPECT_EQ(overlay->timeText->text(), "00:00");
    }
    // A second call while it is loaded only logs.
    log.clear();
    core::screens().open(values);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "DEPRECATED"));
    // The same pointer means the second request did not replace the overlay.
    EXPECT_EQ(lapse(), overlay);
}

}  // namespace
