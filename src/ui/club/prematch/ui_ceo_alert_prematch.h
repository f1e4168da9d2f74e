#pragma once

// A pre-match alert with a line-up box, a defeat box and both team headers; no screen type opens
// it.

#include <vector>

#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOAlertPreMatch : public UIScreenBase {
  public:
    engine::Ref<engine::GameObject> lineupBox;
    engine::Ref<engine::ui::Button> lineupButton;
    engine::Ref<engine::GameObject> defeatBox;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamText;
    engine::Ref<engine::ui::Button> continueButton;

    void FillData() override {}
    void ShowData() override {}
};

}  // namespace ui
