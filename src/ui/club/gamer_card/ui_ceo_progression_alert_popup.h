#pragma once

// The alert that tells what a gamer's progression turned out to be, right after the player
// paid to discover it on the gamer card (CEO_GAMER_PROGRESSION_INFO).

#include <vector>

#include "data/catalogs/gamer_data.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOProgressionAlertPopup : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Image> progressionIcon;
    engine::Ref<engine::ui::Text> progressionTitle, progressionDesc;
    engine::Ref<engine::ui::Button> continueButton;

    void Init(const DB::CGamer_Data_Ceo& gamer);
    // Becomes the active gamepad screen, with no focus actions of its own.
    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    // Never sends a close event: the gamer card beneath stays the player's screen.
    void CloseScreen(bool raiseCloseEvent) override;
    void onContinue();
};

}  // namespace ui
