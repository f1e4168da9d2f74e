/*
 * Measures the frame rate: update hands the frame's duration to step, which shows that frame's
 * rate at once and collects rates until a window fills, then publishes their mean.
 */
#include "ui/debug/cheats/ui_cheat_screen_fps.h"

#include <numeric>
#include <string>

#include "engine/core/time.h"
#include "ui/framework/widget_setters.h"

namespace ui {

namespace {

int rateOf(double frameSeconds) {
    // A frame of zero length counts as rate 0 instead of dividing by zero; 0.016 s gives 62.5, cut
    // to 62.
    return frameSeconds == 0 ? 0 : static_cast<int>(1.0 / frameSeconds);
}

}  // namespace

void UICheatScreenFPS::update() {
    step(engine::Time::deltaTime());
}

void UICheatScreenFPS::step(double frameSeconds) {
    fps = rateOf(frameSeconds);
    setText(fpsText, std::to_string(fps));
    timeFps += static_cast<float>(frameSeconds);
    if (timeFps < revealTime) {
        fpsAvarageList.push_back(fps);
    } else {
        timeFps = 0;
        // The frame that closes the window is not collected: with revealTime 1 and frames of 0.25
        // s, three rates of 4 are averaged. If one long frame fills the window alone, the list is
        // empty and the previous average stays.
        if (!fpsAvarageList.empty()) {
            const long long sum =
                std::accumulate(fpsAvarageList.begin(), fpsAvarageList.end(), 0LL);
            fpsAvarage = static_cast<int>(sum / static_cast<long long>(fpsAvarageList.size()));
        }
        fpsAvarageList.clear();
    }
    setText(fpsAvarageText, std::to_string(fpsAvarage));
}

}  // namespace ui
