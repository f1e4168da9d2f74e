#pragma once

#include "club/game_mode_ceo.h"
#include "engine/core/routine.h"
#include "ui/framework/game_mode_gui_manager.h"

// The club mode with its own managers and the screen manager, and nothing else.
class ScreenClubMode : public club::GameMode_CEO {
  public:
    engine::Routine InitializeAll() override {
        findManagers();
        findClubManagers();
        if (auto* gui = gameObject().getComponent<ui::GameMode_GUIManager>()) co_await gui->Init();
        setGameLoaded(true);
    }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};
