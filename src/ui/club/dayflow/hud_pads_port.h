#pragma once

// The club HUD's gamepad listeners, which the tutorial screens take away while they show.

#include "base/ports/port_slot.h"

namespace ui {

class HudPadsPort {
  public:
    virtual ~HudPadsPort() = default;
    // UICEOHUD.RemoveConsolePadListeners and AddConsolePadListeners(clearFocus).
    virtual void RemoveConsolePadListeners() = 0;
    virtual void AddConsolePadListeners(bool clearFocus) = 0;
};

class NotBuiltHudPadsPort : public HudPadsPort {
  public:
    void RemoveConsolePadListeners() override;
    void AddConsolePadListeners(bool clearFocus) override;
};

}  // namespace ui

template <>
struct base::NotBuiltOf<ui::HudPadsPort> {
    using type = ui::NotBuiltHudPadsPort;
};
