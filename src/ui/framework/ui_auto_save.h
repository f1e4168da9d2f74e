#pragma once

#include "ui/framework/ui_screen_base.h"

namespace ui {

// The auto-save notice: opened while the game saves itself, it closes itself after a while.
class UIAutoSave : public UIScreenBase {
  public:
    // Seconds of game time the notice stays.
    float show_time = 3;

    void FillData() override {}
    void ShowData() override {}
    void AfterOpen() override;

  private:
    engine::Routine hideLater();
};

}  // namespace ui
