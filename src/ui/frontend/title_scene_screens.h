#pragma once

#include "core/game_mode/title_scene_port.h"

namespace ui {

// The title and credits scenes' side in the screen layer: the main canvas and the panel menu
// under it, the favourite-team choice, the credits, the club story's entry mark and the
// portrait rig's reset.
class TitleSceneScreens : public core::TitleScenePort {
  public:
    bool FindMainMenu() override;
    bool HasTeamSelection() override;
    void SetSavegameSlots(const std::vector<DB::SaveGameSlotData>& slots) override;
    void SetMainMenuActive(bool active) override;
    void SetTeamSelectionActive(bool active) override;
    void InitTeamSelection() override;
    void MarkComesFromMainScene() override;
    void ResetPhotocall() override;
    bool InitCredits() override;
};

}  // namespace ui
