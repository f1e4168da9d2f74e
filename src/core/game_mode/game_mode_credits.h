#pragma once

// The credits scene's mode: starts the credits and the data manager, stores one end-of-game
// copy of the current game once the scene has loaded, and leaves for the title or the home.

#include "core/game_mode/game_mode_base.h"

namespace core {

class SceneLoadedEvent;

class GameMode_Credits : public GameMode_Base {
  public:
    engine::Routine InitializeAll() override;
    void onDestroy() override;

    engine::Routine FillPanels();
    void onGameLoaded(SceneLoadedEvent& e);
    // The back control: the title without a current game, else the home.
    void OnEscapePressed();

    bool HasCreditsController() const { return hasCreditsController_; }

  private:
    bool hasCreditsController_ = false;
    bool endGameCopySaved_ = false;
    bool listening_ = false;
};

}  // namespace core
