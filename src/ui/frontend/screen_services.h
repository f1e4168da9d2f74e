#pragma once

// The screens' side of the game core's screen port: the loading screen and the curtain's hiding.
// The screen manager and the curtain's showing are not built yet.

#include "core/ports/core_ports.h"

class LoadingScreenPort : public NotBuiltScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
};
