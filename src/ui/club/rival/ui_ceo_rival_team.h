#pragma once

// The screen of one league team (CEO_NPC_TEAM): its header, the club's relation with it, its
// gamers and current competitions, a friendly-match button without action, and a paid meeting
// of the club's CEO with the team's, confirmed in a panel.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;

// One competition the team plays: icon, name, place and points.
class UICEORivalTeamLeagueBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> leagueIcon;
    engine::Ref<engine::ui::Text> leagueName, leagueObjective, leaguePosition;
    DB::Ckyn_league_dataPtr league;
    DB::Ckyn_team_dataPtr team;

    void Init(const DB::Ckyn_league_dataPtr& league, const DB::Ckyn_team_dataPtr& team);
};

class UICEORivalTeam : public UIStackableScreenBase {
  public:
    engine::Ref<engine::ui::Image> teamIcon, countryIcon;
    engine::Ref<engine::ui::Text> teamName, countryText, teamLevel, relationText;
    engine::Ref<engine::ui::Slider> relationSlider;
    engine::Ref<engine::GameObject> relationBoxGO;
    std::vector<engine::Ref<UICEORivalTeamLeagueBox>> leagueBoxes;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> gamers;
    engine::Ref<engine::ui::Button> friendlyMatchButton, meetingButton;
    engine::Ref<engine::GameObject> meetingPanel;
    engine::Ref<engine::ui::Text> meetingDescText;
    engine::Ref<engine::ui::Button> acceptMeetingButton, cancelMeetingButton;

    DB::Ckyn_team_dataPtr team;
    DB::CCeo_Team_RelationPtr relation;
    bool isActive = false;
    // Closing also ends the flow state that opened the screen.
    bool forceEndTask = false;

    void Init(const DB::Ckyn_team_dataPtr& team, bool forceStopTask);
    void FillData() override;
    void ShowData() override {}
    void Open() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;

    void onFriendlyMatch() {}
    void onCeoMeeting();
    void onAcceptMeeting();
    void onCancelMeeting();

  private:
    void InitTeamInfo();
    void InitGamers();
    void InitLeagues();
    void takeFocus();
    void releaseFocus();
    void takePanelFocus();
    void releasePanelFocus();
    bool meetingBound_ = false;
    bool acceptBound_ = false;
};

}  // namespace ui
