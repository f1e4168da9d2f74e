#pragma once

#include <optional>

namespace engine {

// What the player's display options ask of the window.
struct DisplaySettings {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    bool vsync = false;
    int frameRateLimit = 0;  // frames per second; 0 is no limit
    bool operator==(const DisplaySettings&) const = default;
};

// The size and refresh rate of a display.
struct DisplaySize {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool operator==(const DisplaySize&) const = default;
};

// The resolution a new set of options starts from: the display's own size when there is a
// display (a refresh rate it does not report is 60), else 1920×1080 at 60 Hz.
DisplaySize defaultResolution(const std::optional<DisplaySize>& display);

// Milliseconds to wait before showing the next frame so that at most `frameRateLimit` frames
// are shown per second; 0 when there is no limit or the frame is late already.
unsigned frameDelayMs(unsigned long long lastShownMs, unsigned long long nowMs, int frameRateLimit);

}  // namespace engine
