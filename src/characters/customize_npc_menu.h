#pragma once

// A developer module that steps through every biography and dresses the player figure as each.

#include <vector>

#include "core/platform/module_base.h"
#include "data/hub/table_fwd.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace characters {

class Customizer;

class CustomizeNPCMenu : public core::ModuleBase {
  public:
    // The bio shown; 0 when none was chosen.
    int ID_NPC = 0;
    engine::ui::Button* LeftButton = nullptr;
    engine::ui::Button* rightButton = nullptr;
    engine::ui::Text* npcNameText = nullptr;
    DB::CCharacter_BioPtr currentBio;
    std::vector<DB::CCharacter_BioPtr> AllBios;
    // The figure dressed; when unset, the builder below the player controller.
    Customizer* playerFigure = nullptr;

    engine::Routine Init() override;
    // Init's work, in one step.
    void setUp();
    void ChangeCloths();
    void OnButtonLeft();
    void OnbuttonRight();
    void onDestroy() override;

  private:
    Customizer* figure() const;
    // Position of the bio of that id in AllBios, or -1.
    int positionOf(int id) const;
};

}  // namespace characters
