#pragma once

// The pause of a played match: continue, a disabled auto-resolve and exit to the main menu.

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UIMatch_Pause : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> autoresolveButton;
    engine::Ref<engine::ui::Button> exitButton;

    void FillData() override;
    void ShowData() override {}
    void AfterOpen() override;

    void OnContinue();
    void OnAutoResolve();
    void OnExit();
};

}  // namespace ui
