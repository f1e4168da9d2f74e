#pragma once

// A keyboard switch for the match-cheat screen: Right Control, C and H held while F11 goes down,
// re-armed one second after each switch.

#include "core/game_mode/cheat_components.h"

namespace debug {

class GameMode_MatchCheats : public core::MatchCheatsComponent {
  public:
    static constexpr float kRearmSeconds = 1.0f;

    // Whether its screen is open.
    bool active = false;
    float activeTimeout = 0;

    engine::Routine Init() override { co_return; }
    void update() override;

    void OpenGUI();
    void CloseGUI();
};

}  // namespace debug
