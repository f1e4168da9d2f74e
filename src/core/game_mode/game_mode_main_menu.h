#pragma once

// The title scene's mode: starts only what a menu needs, loads a fresh copy of the game data for
// the team lists, clears the current game, and hands the menu its save slots. Once the scene has
// loaded it asks a first-time player for a favourite team, or shows the club main menu.

#include "core/game_mode/game_mode_base.h"

namespace core {

class SceneLoadedEvent;

class GameMode_MainMenu : public GameMode_Base {
  public:
    static constexpr const char* kMenuDatabase = "false_bd_for_teamdata";
    static constexpr const char* kWelcomeAchievement = "ACH_WELCOME";

    engine::Routine InitializeAll() override;
    void onDestroy() override;

    engine::Routine FillPanels();
    void onGameLoaded(SceneLoadedEvent& e);
    void CheckShowFirstTeam();
    void OpenTeamSelection();
    // The team selection accepted a team.
    void teamSelected();

    bool HasMainMenu() const { return hasMainMenu_; }
    bool HasTeamSelection() const { return hasTeamSelection_; }

  private:
    bool hasMainMenu_ = false;
    bool hasTeamSelection_ = false;
    bool listening_ = false;
};

}  // namespace core
