#pragma once

// The free-camera control (CEO_FREECAM_CONTROL): free camera, club HUD off and pause. Its flags
// are class-wide, so a new control shows them as the last one left them.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Toggle;
}  // namespace engine::ui

namespace ui {

class UIFreeCamControl : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Toggle> freeCamToggle, guiToggle, pauseToggle;
    static bool freeCamState;
    static bool guiState;
    static bool pauseState;

    // Shows the three flags on their toggles without running a handler, then binds them.
    void FillData() override;
    void ShowData() override {}

    void OnFreeCamToggle(bool on);
    void OnGuiToggle(bool on);
    void OnPauseToggle(bool on);
};

}  // namespace ui
