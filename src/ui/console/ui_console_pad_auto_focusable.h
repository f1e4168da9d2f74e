#pragma once

// Gives the gamepad to its own object while it is enabled: a focus entry is pushed when it is
// enabled and taken off when it is disabled.

#include "engine/core/object.h"

namespace ui {

class UIConsolePadAutoFocusable : public engine::Component {
  public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ui
