/*
 * Checks the clock text of the season time-lapse overlay, which runs a span of game days in a few
 * real seconds. Each test opens the overlay through a screen request, runs frames of a chosen
 * length and reads the hour shown. The text depends on the frame time that has passed, so the
 * frame length and count decide the expected hour.
 */
#include <string>

#include "core/screens/dayflow_requests.h"
#include "core/screens/screen_service.h"
#include "engine/core/runtime.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/framework/screen_fixture.h"

namespace {

constexpr float kHour = 1.0f / 24.0f;

class TimeLapseSeasonTest : public ScreenTest {
  protected:
    // Opens the overlay as the season time-lapse state does.
    ui::UICEOTimeLapseSeason* openLapse(float duration, float from, float to) {
        core::screens().open(core::SeasonTimeLapseRequest{duration, from, to});
        return dynamic_cast<ui::UICEOTimeLapseSeason*>(
            screenOf(manager->GetGUI(ui::GUIType::CEO_TIME_LAPSE_SEASON)));
    }
    // Sets the length of a frame for this call only and then restores 1/60 second, since the
    // runtime is shared.
    static void frames(float delta, int count) {
        engine::Runtime& rt = engine::Runtime::get();
        rt.setFixedDelta(delta);
        for (int i = 0; i < count; ++i)
            rt.frame();
        rt.setFixedDelta(1.0f / 60.0f);
    }
};

TEST_F(TimeLapseSeasonTest, TheClockRacesThroughTheSpanAndStandsAtItsEnd) {
    struct Case {
        const char* name;
        float delta;
        int frames;
        std::string shown;
    };
    // Five real seconds from 10:00 to 22:00 two and a half days on: 12 game hours a second.
    const Case cases[] = {
        {"at the start", 0.5f, 0, "10:00"},
        {"half way", 0.5f, 5, "16:00"},
        {"at the end", 0.5f, 10, "22:00"},
        {"past the end it stands", 1.0f, 9, "22:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::UICEOTimeLapseSeason* overlay = openLapse(5.0f, 10 * kHour, 2.5f + 10 * kHour);
        ASSERT_NE(overlay, nullptr);
        // Half way, 5 frames of 0.5 make 2.5 seconds, or 30 game hours: 10:00 becomes 16:00 the
        // next day.
        frames(c.delta, c.frames);
        EXPECT_EQ(overlay->timeText->text(), c.shown);
        // Closed after each case so that the next one starts its span from the beginning.
        core::screens().close(ui::GUIType::CEO_TIME_LAPSE_SEASON);
        frames(1.0f / 60.0f, 2);
    }
}

TEST_F(TimeLapseSeasonTest, TheClockStandsStillWhileTheGameIsPaused) {
    ui::UICEOTimeLapseSeason* overlay = openLapse(5.0f, 10 * kHour, 2.5f + 10 * kHour);
    ASSERT_NE(overlay, nullptr);
    engine::Runtime& rt = engine::Runtime::get();
    float scale = rt.timeScale();
    rt.setTimeScale(0.0f);
    frames(0.5f, 4);
    rt.setTimeScale(scale);
    EXPECT_EQ(overlay->timeText->text(), "10:00");
}

}  // namespace
