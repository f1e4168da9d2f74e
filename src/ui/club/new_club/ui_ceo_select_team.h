#pragma once

// Starting a career with an existing league team: the region and division chooser, the team
// boxes, the preview of the highlighted team and Next, which makes it the player's club.

#include <memory>
#include <vector>

#include "data/league/kyn_league_type.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "ui/framework/ui_screen_base.h"

namespace DB {
class Ckyn_team_data;
}  // namespace DB

namespace engine::ui {
class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOCommonStaff;
class UICEOSelectTeam;
class UICEOSelectTeamChooseTeam;

using TeamPtr = std::shared_ptr<DB::Ckyn_team_data>;

// The regions of the four region toggles, in toggle order.
DB::KYNConferences selectTeamRegion(int toggle);
// The league teams of the region whose division number is `division`, in store order.
std::vector<TeamPtr> selectableTeams(DB::KYNConferences conference, int division);

// The preview of a team: logo, name, flag, country id, level, starters and the employees the
// computer would hire for it.
class UICEOSelectTeamInfo : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Text> teamNameText;
    engine::Ref<engine::ui::Image> countryImage;
    engine::Ref<engine::ui::Text> countryText;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> objectiveText;
    engine::Ref<engine::ui::Image> objectiveImage;
    engine::Ref<engine::ui::Text> budgetImage;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> gamersBox;
    std::vector<engine::Ref<UICEOCommonStaff>> staffsBox;
    engine::Ref<UICEOSelectTeam> parent;
    TeamPtr team;

    void Init(UICEOSelectTeam* owner);
    void SetNewTeam(TeamPtr newTeam);
    void RefreshInfo();
};

// One team box of the chooser: the logo and the box's toggle.
class UICEOSelectTeamChooseTeamBox : public engine::Component,
                                     public engine::ui::PointerEnterHandler,
                                     public engine::ui::PointerExitHandler {
  public:
    engine::Ref<engine::ui::Image> teamImage;
    engine::Ref<engine::ui::Toggle> selectToggle;
    engine::Ref<UICEOSelectTeamChooseTeam> parent;
    TeamPtr team;

    void Init(UICEOSelectTeamChooseTeam* owner);
    void SetNewTeam(TeamPtr newTeam);
    void RefreshInfo();
    void OnSelectTeam(bool isOn);
    void onPointerEnter(engine::ui::PointerEventData& data) override;
    void onPointerExit(engine::ui::PointerEventData& data) override;
};

// The division toggles, the team boxes of the listed region and division, and the header with
// the highlighted team's flag and name.
class UICEOSelectTeamChooseTeam : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> countryImage;
    engine::Ref<engine::ui::Text> nameTeamText;
    engine::Ref<engine::ui::ToggleGroup> divisionsToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> divisionsToggle;
    engine::Ref<engine::ui::ToggleGroup> teamsToggleGroup;
    std::vector<engine::Ref<UICEOSelectTeamChooseTeamBox>> teamsBox;
    engine::Ref<UICEOSelectTeam> parent;
    int selectedDivision = 1;
    DB::KYNConferences selectedConference = DB::KYNConferences::west_europe;
    TeamPtr selectedTeam;

    void Init(UICEOSelectTeam* owner);
    void AfterOpen();
    void OnFirstDivision(bool isOn);
    void OnSecondDivision(bool isOn);
    void UpdateConferenceTeams(DB::KYNConferences conference);
    void SelectFirstTeam();
    void SelectNewTeam(TeamPtr team);
    void UpdateTeamName(const TeamPtr& team);
};

class UICEOSelectTeam : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::ToggleGroup> regionToggleGroup;
    std::vector<engine::Ref<engine::ui::Toggle>> regionToggle;
    engine::Ref<engine::ui::Text> regionName;
    engine::Ref<UICEOSelectTeamChooseTeam> chooseTeam;
    engine::Ref<UICEOSelectTeamInfo> infoTeam;
    DB::KYNConferences seledctedConf = DB::KYNConferences::west_europe;

    void FillData() override;
    void ShowData() override {}
    void AfterOpen() override;
    void OnSelectConference(DB::KYNConferences conference);
    void SelectNewTeam(TeamPtr team);
    void OnBackButton();
    // Makes the previewed team the player's club, once per opening.
    void OnNextButton();

  private:
    bool started_ = false;
};

}  // namespace ui
