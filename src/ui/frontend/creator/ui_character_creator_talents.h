#pragma once

// The talents step after the looks: a play profile that only shows its description and an
// animation (skipped straight to the name in the club mode), then the name screen, whose finish
// names the player and starts the game.

#include <vector>

#include "base/util/enum_util.h"
#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class Animator;
}  // namespace engine

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ui {

class TextZanth;
class UICharacterCreatorPanelName;

VANTARO_ENUM(ProfileType, int, balanced = 0, aggressive = 1, defensive = 2, winner = 3, social = 4,
             idle = 5);

class UICharacterCreatorTalents : public UIScreenBase {
  public:
    engine::Ref<engine::GameObject> plofilePanel;
    engine::Ref<TextZanth> panelDescription;
    std::vector<engine::Ref<engine::ui::Button>> profileButtons;
    std::vector<engine::Ref<engine::ui::Image>> profileSelected;
    DB::CTemplates_CreatePlayer_ProfilesPtr template_;
    ProfileType currentProfile = ProfileType::idle;
    engine::Ref<engine::Animator> charAnimator;
    bool firstTime = false;
    engine::Ref<UICharacterCreatorPanelName> namePanelScreen;
    // Bound to onClickContinue and onClickBack when set.
    engine::Ref<engine::ui::Button> continueButton, backButton;

    void FillData() override;
    void ShowData() override {}
    void onClickProfile(int index);
    void onClickContinue();
    // Names the player, resets the day counters, makes the save row and starts the game.
    void OnComplete();
    void UpdateName();
    void onClickBack();
};

}  // namespace ui
