#pragma once

// The options screen of the pause: the options panel and a close button that stores them.

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UIMainMenuOptions;

class UIPause_Options : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> exitbutton;
    engine::Ref<UIMainMenuOptions> options;

    void FillData() override;
    void ShowData() override {}
    void AfterOpen() override {}
    void OnCloseScreen();
};

}  // namespace ui
