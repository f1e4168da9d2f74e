#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

// The floating signed number that pops over a widget when a value changes.
class UIValueChangeEffect : public engine::Component {
  public:
    static constexpr const char* kAsset = "GUI_Value_Change_Effect";

    engine::Ref<engine::ui::Text> numberText;
    engine::Color up_color{0, 1, 0, 1};
    engine::Color down_color{1, 0, 0, 1};

    // Goes under the positioner and shows the amount (a change below one counts as one).
    void Init(GameMode_GUIManager::ValueChangetype changeType, engine::Transform& parentPositioner,
              float amount);
};

}  // namespace ui
