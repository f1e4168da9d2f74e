#pragma once

// The wizard's season objectives page (CEO_SEASON_OBJECTIVES): the club's name and shield, its
// place in each current competition and the budget line.

#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/club/season_end/ui_ceo_end_season.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

class UICEOStartSeasonObjectives : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> backButton, continueButton;
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> nameTeamText;
    engine::Ref<engine::ui::Text> expectationsTitle, messageText, budgetTitle;
    std::vector<engine::Ref<UICEOEndSeasonCompetition>> competitionsBox;
    engine::Ref<engine::ui::Text> budgetText;

    void FillData() override;
    void ShowData() override {}
    void onClickBack();
    void onClickContinue();
};

}  // namespace ui
