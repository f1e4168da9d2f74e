#pragma once

// The screens' side of the house view's port: the screen manager answers whether a screen with
// automatic input focus is open; the camera man's orbit camera and the outlines answer the rest.

#include "club/house/house_view_port.h"

namespace ui {

class HouseViewScreens : public house::HouseViewPort {
  public:
    bool cameraRotating() override;
    bool cameraInTouchPan() override;
    void endTouchPan() override;
    bool IsAutoInputGUIOpen() override;
    void RefreshRenderers(view::OutlineObject& outline) override;
    void pulse(view::OutlineObject& outline, float seconds) override;
};

}  // namespace ui
