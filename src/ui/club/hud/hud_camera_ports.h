#pragma once

// The open club HUD answering the house view: whether a pad panel takes the camera, and the
// gamepad listeners the clickable manager takes away.

#include "view/camera/camera_move_touch.h"
#include "view/clickables/clickable_manager.h"

namespace ui {

class HudCameraBlock : public view::CameraHudPort {
  public:
    bool hudPanelOpen() override;
};

class HudClickablePads : public view::ClickableHudPort {
  public:
    void AddConsolePadListeners(bool clearFocus) override;
    void RemoveConsolePadListeners() override;
};

}  // namespace ui
