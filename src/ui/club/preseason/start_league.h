#pragma once

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// One team of the division with its shield, flag, name and level.
class UICEOStartLeagueTeamBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> shieldImage;
    engine::Ref<engine::ui::Image> flagImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::ui::Text> teamLevelText;

    virtual void Init(const DB::Ckyn_team_dataPtr& team);
};

// The club's own box, with its sponsor objective.
class UICEOStartLeaguePlayerTeamBox : public UICEOStartLeagueTeamBox {
  public:
    engine::Ref<engine::ui::Text> objectiveText;

    void Init(const DB::Ckyn_team_dataPtr& team) override;
};

// The prize of one final place range.
class UICEOStartLeagueRewardBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> prizeAmountText;

    void Init(const DB::CKYN_League_RewardsPtr& reward);
};

// The reveal of the start-of-league screen and its next button.
class UICEOStartLeagueEffects : public engine::Component {
  public:
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::GameObject> rewardsPanels;
    engine::Ref<engine::GameObject> participationBox;
    engine::Ref<engine::GameObject> nextButtonBox;
    engine::Ref<engine::ui::Text> rewardText1;
    engine::Ref<engine::ui::Text> rewardText2;
    engine::Ref<engine::ui::Text> rewardText3;

    void onEnable() override;
    void OnNext();

  private:
    engine::Routine revealRoutine();
    engine::Routine hideRoutine();
    engine::RoutineHandle hiding = 0;
};

// The club's division at the start of a season (CEO_START_LEAGUE): its teams, the club's
// objective and the prizes by final place.
class UICEOStartLeague : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> leagueNameText;
    engine::Ref<engine::ui::Image> leagueIconImage;
    std::vector<engine::Ref<UICEOStartLeagueRewardBox>> rewardBoxList;
    std::vector<engine::Ref<UICEOStartLeagueTeamBox>> teamBoxList;

    void FillData() override;
    void ShowData() override {}
};

// The start of the pre-season (CEO_START_PRESEASON): a presentation and a next button.
class UICEOStartPreSeason : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> nextButton;

    void FillData() override;
    void ShowData() override {}
    void onEnable() override;
    void onDisable() override;
    void OnNext();
};

}  // namespace ui
