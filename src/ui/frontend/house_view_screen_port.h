#pragma once

// The screens' side of the house view's port: the screen manager answers whether a screen with
// automatic input focus or the pause screen is open; the camera, outline and menu stay NotBuilt.

#include "house/house_view_port.h"

class HouseViewScreens : public house::NotBuiltHouseViewPort {
  public:
    bool IsAutoInputGUIOpen() override;
    bool pauseScreenOpen() override;
};
