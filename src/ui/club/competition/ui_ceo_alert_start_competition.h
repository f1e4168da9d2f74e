#pragma once

#include <string>
#include <vector>

#include "club/game_mode_ceo.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace ui {

// A competition starts today for the club (CEO_ALERT_START_COMPETITION): its name, icon and
// trophy, one of three descriptions, and a button to view it on the web.
class UICEOAlertStartCompetition : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> trophyImage, logoImage;
    engine::Ref<engine::ui::Text> nameText, descriptionText;
    engine::Ref<engine::ui::Button> viewButton;
    std::string description_key_1 = "_ui_alert_start_competition_description_1";
    std::string description_key_2 = "_ui_alert_start_competition_description_2";
    std::string description_key_3 = "_ui_alert_start_competition_description_3";

    void Init(const club::GameMode_CEO::MessageInfo& message);
    void FillData() override {}
    void ShowData() override;
    void onClickView();
    // Closes the alert and lets the night go on without a league.
    void CloseScreen() override;
    using UIScreenBase::CloseScreen;

  private:
    // The alert closes before it hands the night its answer, once.
    void answer(int leagueId);
    bool answered_ = false;
};

}  // namespace ui
