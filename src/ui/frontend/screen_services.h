#pragma once

// The screens' side of the game core's screen port: the loading screen, the curtain and the
// screen manager.

#include "core/ports/core_ports.h"

class LoadingScreenPort : public core::ScreenPort {
  public:
    void LoadingShow() override;
    void LoadingSetProgress(float percent, const std::string& textKey) override;
    void LoadingHide() override;
    void CurtainHide() override;
    // Without a curtain asset `onClosed` runs at once.
    void CurtainShow(std::function<void()> onClosed) override;
    // By the screen type's name, through the screen service; false for a name that is no screen
    // type. No caller is left: every layer asks the screen service by type.
    bool IsScreenOpen(const std::string& screen) override;
    void ShowScreen(const std::string& screen) override;
    GameMode_GUIManager* FindScreenManager(engine::GameObject& modeObject) override;
    engine::Routine InitScreenManager(GameMode_GUIManager& manager) override;
};
