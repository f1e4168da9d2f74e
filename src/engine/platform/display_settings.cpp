/*
 * Works out a starting resolution and the wait before the next frame, from the arguments alone.
 */
#include "engine/platform/display_settings.h"

namespace engine {

DisplaySize defaultResolution(const std::optional<DisplaySize>& display) {
    if (!display || display->width <= 0 || display->height <= 0) return {1920, 1080, 60};
    DisplaySize size = *display;
    if (size.refreshRate <= 0) size.refreshRate = 60;
    return size;
}

unsigned frameDelayMs(unsigned long long lastShownMs, unsigned long long nowMs,
                      int frameRateLimit) {
    // An earlier clock reading would make the unsigned subtraction below wrap to a huge number.
    if (frameRateLimit <= 0 || nowMs < lastShownMs) return 0;
    // A limit of 50 gives 20 ms; 12 ms after the last frame, 8 remain.
    unsigned long long frame = 1000ULL / static_cast<unsigned long long>(frameRateLimit);
    unsigned long long elapsed = nowMs - lastShownMs;
    return elapsed >= frame ? 0 : static_cast<unsigned>(frame - elapsed);
}

}  // namespace engine
