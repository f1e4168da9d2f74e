#pragma once

// The single entry to the in-game cheats, on the game-mode object: at each start-up it opens the
// cheat bar for the player whose first name is the access name.

#include "core/game_mode/cheat_components.h"

namespace debug {

class GameMode_Cheats : public core::CheatsComponent {
  public:
    // Re-arm delay of keyboard chords, in seconds.
    float activeTimeout = 0;
    float _AddMoney = 10000;
    float _RemoveMoney = -10000;
    float _AddStamina = 10, _RemoveStamina = -10;
    float _AddFocus = 10, _RemoveFocus = -10;
    float _AddMood = 10, _RemoveMood = -10;
    float _AddKnowledge = 75, _RemoveKnowledge = -75;

    // Opens CHEATS_CEO_MOBILE when the player's first name is the access name.
    engine::Routine Init() override;
    void update() override;

    // The cheat screen of the current game type.
    void OpenGUI();
    void CloseGUI();
    void OpenShowMood(bool show);
    void OpenFreeCamControl(bool show);
    void OpenFPS();
    void CloseFPS();
    void AddMoney();
    void RemoveMoney();
};

}  // namespace debug
