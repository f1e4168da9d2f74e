#pragma once

// The frame-rate counter (CHEATS_FPS): the last frame's rate and the average of the last
// complete window of `revealTime` seconds.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace ui {

class UICheatScreenFPS : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> fpsText, fpsAvarageText;
    float revealTime = 1;
    float timeFps = 0;
    std::vector<int> fpsAvarageList;
    int fps = 0;
    int fpsAvarage = 0;

    void FillData() override {}
    void ShowData() override {}
    void update() override;
    // One frame of that duration, in seconds.
    void step(double frameSeconds);
};

}  // namespace ui
