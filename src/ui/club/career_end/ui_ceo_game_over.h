#pragma once

// The game over screen (CEO_GAMEOVER): why the career is lost, and three ways out: offers from
// other clubs, the last save of this slot, or the main menu.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOGameOver : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> descriptionText, teamName;
    engine::Ref<engine::ui::Image> teamLogo;
    engine::Ref<engine::ui::Button> teamOffersButton, reloadGameButton, mainMenuButton;

    void FillData() override;
    void ShowData() override {}
    void TeamOffersButton();
    void LoadGameButton();
    void MainMenuButton();
};

}  // namespace ui
