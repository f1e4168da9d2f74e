#pragma once

// The cheat bar (CHEATS_CEO_MOBILE): the cheat screen of the game type, the frame-rate counter,
// the mood overlay and the free-camera control. Its three flags remember what this bar opened
// and do not follow screens closed by other means.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UICheatScreenCEOMobile : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> debugButton, fpsButton, moodButton, freeCamControlButton;
    bool active = false;
    bool fpsActive = false;
    bool moodActive = false;

    // Binds the four buttons.
    void FillData() override;
    void ShowData() override {}

    void OnDebugButton();
    void OpenGUI();
    void CloseGUI();
    void OnFpsButton();
    void OnMoodButton();
    void OpenShowMood(bool show);
    void OnFreeCamButton();
    void OpenFreeCamControl(bool show);
};

}  // namespace ui
