#pragma once

#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The timed reveal of the end of league: medal, record, prize, then promotion or relegation.
class UICEOEndLeagueAnimTest : public engine::Component {
  public:
    engine::Ref<engine::GameObject> medalPanel;
    engine::Ref<engine::GameObject> statisticsPanels;
    engine::Ref<engine::GameObject> promotionPanels;
    engine::Ref<engine::GameObject> demotePanels;
    engine::Ref<engine::ui::Text> winText;
    engine::Ref<engine::ui::Text> loseText;
    engine::Ref<engine::ui::Text> pointsText;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::ui::Text> promoteLeagueNameText;
    engine::Ref<engine::ui::Text> demoteLeagueNameText;
    engine::Ref<engine::ui::Image> promoteleagueIconImage;
    engine::Ref<engine::ui::Image> demoteleagueIconImage;
    engine::Ref<engine::ui::Button> nextButton;

    bool promotionBool = false;
    bool demoteBool = false;
    float duration = 0.8f;
    int win = 0;
    int lose = 0;
    int points = 0;
    int reward = 0;
    DB::KYNLeagueType _leagueType = DB::KYNLeagueType::LeagueBronze;
    int position = 0;

    void onEnable() override;
    void Init(int win, int lose, int points, int reward, bool demotion, bool promotion,
              DB::KYNLeagueType leagueType, int position);

  private:
    engine::Routine Animation();
    // The alert of a promotion the club's fame does not reach.
    void showFameRefusal();
};

// The end of the club's league (CEO_END_LEAGUE): division, final place, record and prize, with
// promotion or relegation; next goes back to the season-end flow.
class UICEOEndLeague : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> leagueNameText;
    engine::Ref<engine::ui::Text> positionText;
    engine::Ref<engine::ui::Image> leagueIconImage;
    engine::Ref<UICEOEndLeagueAnimTest> effects;

    void FillData() override;
    void ShowData() override;
    void onEnable() override;
    void onDisable() override;
    void onClickContinue();
};

}  // namespace ui
