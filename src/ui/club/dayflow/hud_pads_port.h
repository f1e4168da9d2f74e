#pragma once

// The club HUD's gamepad listeners, which the tutorial screens take away while they show.

namespace ui {

class HudPadsPort {
  public:
    virtual ~HudPadsPort() = default;
    // UICEOHUD.RemoveConsolePadListeners and AddConsolePadListeners(clearFocus).
    virtual void RemoveConsolePadListeners() = 0;
    virtual void AddConsolePadListeners(bool clearFocus) = 0;
};

}  // namespace ui
