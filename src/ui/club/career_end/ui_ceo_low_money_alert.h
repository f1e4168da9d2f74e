#pragma once

// The board's low-money alert (CEO_FINANCES_ADVISE): the club's money trouble, by the pending
// advice, with the grant it brings and the money the club will have.

#include <vector>

#include "club/game_mode_finances.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOLowMoneyAlert : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> teamNameText, subjectText, messageText, echelonsMoneyText,
        availableMoneyText;
    engine::Ref<engine::GameObject> echelonsMoneyBox;
    engine::Ref<engine::ui::Button> continueButton;
    club::LowMoneyAdvise adviseType = club::LowMoneyAdvise::None;
    float _moneyAmount = 0;

    void FillData() override {}
    void ShowData() override;
    // The amount this alert grants (0 when it grants none).
    void Init(float moneyAmount);
    void OnContinueButton();

  private:
    void showAvailableMoney();
};

}  // namespace ui
