#pragma once

#include "core/game_mode/title_scene_port.h"

namespace ui {

// The title and credits scenes' side in the screen layer: the main canvas and the panel menu
// under it, the credits, the club story's entry mark and the portrait rig's reset; the team
// selection is its own (team_selection_port.h).
class TitleSceneScreens : public core::TitleScenePort {
  public:
    bool FindMainMenu() override;
    bool HasTeamSelection() override { return false; }
    void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) override;
    void SetMainMenuActive(bool active) override;
    void SetTeamSelectionActive(bool active) override;
    void InitTeamSelection() override;
    void MarkComesFromMainScene() override;
    void ResetPhotocall() override;
    bool InitCredits() override;
};

}  // namespace ui
