#pragma once

// A game mode that starts with nothing and takes the player it is handed, and a player
// controller that keeps every event it is given.

#include <vector>

#include "core/game_mode/game_mode_base.h"
#include "core/player/player_controller_base.h"

class PlayerMode : public core::GameMode_Base {
  public:
    engine::Routine InitializeAll() override { co_return; }
    void setPlayer(core::PlayerControllerBase* player) { m_player = player; }
};

class KeepingPlayer : public core::PlayerControllerBase {
  public:
    void InitPlayer(int) override {}
    void ManageEvent(const core::BaseEventPtr& e) override { events.push_back(e); }
    std::vector<core::BaseEventPtr> events;
};
