#pragma once

// Three task speeds to pick from; the choice goes to the player's controller.

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

class UIChangeSpeed : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> normalButton;
    engine::Ref<engine::ui::Button> x1_5Button;
    engine::Ref<engine::ui::Button> x3_0Button;

    void FillData() override;
    void ShowData() override {}

    void OnNormalButton();
    void On15Button();
    void On30Button();
};

}  // namespace ui
