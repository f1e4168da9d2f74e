/*
 * Checks how a default resolution is chosen, how long a frame waits to hold a frame limit, and
 * that the headless backend stores settings without resizing.
 */
#include "engine/platform/display_settings.h"

#include <gtest/gtest.h>

#include "engine/platform/sdl_backend.h"

namespace {

using engine::DisplaySettings;
using engine::DisplaySize;

TEST(DisplaySettings, DefaultResolutionIsTheDisplaysSize) {
    struct Case {
        const char* name;
        std::optional<DisplaySize> display;
        DisplaySize expected;
    };
    // A missing rate is replaced alone, so 1366x768 stays, but a missing size brings the whole
    // 1920x1080 default.
    const Case cases[] = {
        {"no display", std::nullopt, {1920, 1080, 60}},
        {"a display", DisplaySize{2560, 1440, 144}, {2560, 1440, 144}},
        {"a display without a rate", DisplaySize{1366, 768, 0}, {1366, 768, 60}},
        {"a display without a size", DisplaySize{0, 0, 60}, {1920, 1080, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::defaultResolution(c.display), c.expected);
    }
}

// The arguments are the frame's start, the time now and the limit in frames per second: 1000 / 50
// gives 20 ms, of which 5 are spent, leaving 15.
TEST(DisplaySettings, FrameDelayHoldsTheLimit) {
    EXPECT_EQ(engine::frameDelayMs(1000, 1005, 50), 15u);  // 20 ms per frame
    EXPECT_EQ(engine::frameDelayMs(1000, 1030, 50), 0u);   // late already
    EXPECT_EQ(engine::frameDelayMs(1000, 1001, 0), 0u);    // no limit
    EXPECT_EQ(engine::frameDelayMs(1000, 999, 60), 0u);    // a clock that went back
}

TEST(DisplaySettings, HeadlessStoresThemAndKeepsItsSize) {
    auto backend = engine::HeadlessBackend::create(64, 48);
    ASSERT_TRUE(backend);
    const DisplaySettings asked{800, 600, true, true, 30};
    backend->applyDisplaySettings(asked);
    EXPECT_EQ(backend->displaySettings(), asked);
    EXPECT_EQ(backend->width(), 64);
    EXPECT_EQ(backend->height(), 48);
    // It reports no display, which is the first case of defaultResolution above.
    EXPECT_FALSE(backend->displaySize());
}

}  // namespace
