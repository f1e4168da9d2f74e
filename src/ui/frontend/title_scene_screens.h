#pragma once

#include "core/game_mode/title_scene_port.h"

// The title and credits scenes' side in the screen layer: the main canvas, the credits, the
// screen manager's screens, the club story's entry mark and the portrait rig's reset. The main
// menu root and the team selection are not built yet.
class TitleSceneScreens : public core::NotBuiltTitleScenePort {
  public:
    // The main menu root and the team selection are not in this build's title scene.
    bool FindMainMenu() override;
    bool HasTeamSelection() override { return false; }
    void ResetPhotocall() override;
    void OpenScreen(GUIType screen) override;
    void CloseScreen(GUIType screen) override;
    void MarkComesFromMainScene() override;
    bool InitCredits() override;
};
