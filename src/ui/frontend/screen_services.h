#pragma once

// The screens' side of the game core's screen port: the loading screen and the curtain.

#include "core/ports/core_ports.h"

class LoadingScreenPort : public ScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
};
