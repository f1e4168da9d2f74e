#pragma once

// The screens' side of the game core's screen port: the loading screen, the curtain and the
// screen manager.

#include "core/ports/core_ports.h"

namespace ui {

class LoadingScreenPort : public core::ScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
    // Without a curtain asset `onClosed` runs at once.
    void CurtainShow(std::function<void()> onClosed) override;
    bool LoadingIsOpen() override;
    bool CurtainIsOpen() override;
    GameMode_GUIManager* FindScreenManager(engine::GameObject& modeObject) override;
    engine::Routine InitScreenManager(GameMode_GUIManager& manager) override;
};

}  // namespace ui
