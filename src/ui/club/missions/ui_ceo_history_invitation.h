#pragma once

// The league invitation (CEO_HISTORY_INVITATION_LEAGUE): accepting it opens club creation and
// the leagues and moves the club to the next house.

#include <vector>

#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOHistoryInvitation : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> goButton;
    engine::Ref<engine::ui::Text> descriptionText;

    void FillData() override {}
    void ShowData() override;
    void onClickGo();
};

}  // namespace ui
