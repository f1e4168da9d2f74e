#pragma once

#include "data/store/save_game_data.h"

namespace DB {

// The running game's state that scene changes reset, beside the current game of SaveGame.
class SaveGameSession {
  public:
    // Saving is offered; while false saving is refused.
    static inline bool SaveButtonAvailable = true;
    // A prompter sequence is running; while true saving is refused.
    static inline bool IsPrompterActive = false;

    // Resets the running game before a load, a new game or the main menu: ends the clock, then
    // ResetSceneLoad.
    static void Reset();
    // The per-scene flags: saving available, no prompter active.
    static void ResetSceneLoad();

    // The save row of the current game, or none (no game id, or no such row).
    static CSave_Game_DataPtr FindSaveGameData();
};

}  // namespace DB
