#pragma once

// The story's game over (GAME_OVER): back to the main menu or to the last checkpoint.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UIGameOver : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> loadGameButton;
    engine::Ref<engine::ui::Button> mainMenuButton;
    engine::Ref<engine::ui::Button> loadCheckpointButton;

    void FillData() override;
    void ShowData() override {}
    // Does nothing.
    void OnClickLoadGame() {}
    void OnClickMainMenu();
    void OnClickLoadCheckpoint();
};

}  // namespace ui
