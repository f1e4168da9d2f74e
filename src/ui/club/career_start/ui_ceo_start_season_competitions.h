#pragma once

// The start-of-season competitions page (CEO_START_SEASON_COMPETITIONS): the pro league, the cup
// and the championship group with their prizes, and a details panel with the teams of one.

#include <memory>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class Ckyn_league_data;
class Ckyn_team_data;
}  // namespace DB

namespace ui {

class UICEOStartSeasonCompetitions;

// One team of the details panel: shield, name, level and the club's mark.
class UICEOStartSeasonCompetitionsTeamBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamImage, myTeamImage;
    engine::Ref<engine::ui::Text> teamNameText, teamLevelText, ceoNameText, objectiveText;
    engine::Ref<engine::ui::Slider> ceoLevelSlider;
    std::shared_ptr<DB::Ckyn_team_data> team;

    void Init(const std::shared_ptr<DB::Ckyn_team_data>& shown, bool isMyTeam);
};

// The details panel: a competition's prizes, teams in standings order and format.
class UICEOStartSeasonCompetitionsInfoBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> competitionImage;
    engine::Ref<engine::ui::Text> competitionNameText;
    std::vector<engine::Ref<engine::ui::Text>> competitionsRewardsText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Button> closePanelButton;
    engine::Ref<engine::GameObject> parentTrans;
    // Copies of one team row, made under parentTrans.
    engine::ui::WidgetTemplate teamBox;
    std::shared_ptr<DB::Ckyn_league_data> league;
    DB::KYNLeagueType type = DB::KYNLeagueType::ProLeague1stDivision;
    std::vector<engine::Ref<UICEOStartSeasonCompetitionsTeamBox>> teamBoxesList;

    void Init(const std::shared_ptr<DB::Ckyn_league_data>& shown);
    void Hide();
};

// One competition box of the page with its details button.
class UICEOStartSeasonCompetitionsBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> competitionImage;
    engine::Ref<engine::ui::Text> competitionNameText;
    std::vector<engine::Ref<engine::ui::Text>> competitionsRewardsText;
    engine::Ref<engine::ui::Button> detailsButton;
    std::shared_ptr<DB::Ckyn_league_data> league;
    DB::KYNLeagueType type = DB::KYNLeagueType::ProLeague1stDivision;
    engine::Ref<UICEOStartSeasonCompetitions> uiParent;

    void Init(const std::shared_ptr<DB::Ckyn_league_data>& shown,
              UICEOStartSeasonCompetitions* page);
    void onClickDetails();
};

class UICEOStartSeasonCompetitions : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> backButton, nextButton;
    std::vector<engine::Ref<UICEOStartSeasonCompetitionsBox>> competitionsBox;
    engine::Ref<UICEOStartSeasonCompetitionsInfoBox> infoCompetitionsPanel;

    void FillData() override;
    void ShowData() override;
    void onShowDetails(const std::shared_ptr<DB::Ckyn_league_data>& shown);
    void onClickBack();
    void onClickNext();
};

}  // namespace ui
