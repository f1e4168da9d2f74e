#pragma once

// The credits (CEO_CREDITS), shown once per career after the top division's title: the player
// is held for a while before the continue button shows.

#include <vector>

#include "engine/core/routine.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICEOCreditScreen : public UIScreenBase {
  public:
    static constexpr float WAIT_TIME = 20.0f;

    engine::Ref<engine::ui::Button> continueButton;

    void Open() override;
    void FillData() override {}
    void ShowData() override;
    void GetFocus();
    void FocusOut();
    void onContinue();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine waitAndShowContinue();
    // Opened since the last close: the manager enables and disables the screen while building
    // it, which is no closing.
    bool opened_ = false;
};

}  // namespace ui
