#pragma once

// The morning after a match day: the club's next league match (competition, round, both teams
// with icon, country, ranking and the rival's points) and one action that sends the club to
// scout the rival.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEONewDayMatchInfo : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Button> startScoutingButton;
    engine::Ref<engine::ui::Text> leagueNameText;
    engine::Ref<engine::ui::Text> jornadaText;
    engine::Ref<engine::ui::Image> leagueIconImage;
    engine::Ref<engine::ui::Image> rivalTeamIcon;
    engine::Ref<engine::ui::Image> rivalCountryIcon;
    engine::Ref<engine::ui::Text> rivalTeamName;
    engine::Ref<engine::ui::Text> rivalRanking;
    engine::Ref<engine::ui::Text> rivalPointsText;
    engine::Ref<engine::ui::Image> myTeamIcon;
    engine::Ref<engine::ui::Image> myCountryIcon;
    engine::Ref<engine::ui::Text> myTeamName;
    engine::Ref<engine::ui::Text> myRanking;

    DB::Ckyn_league_match_dataPtr match;

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void onEnable() override;
    void onDisable() override;

    void onClickScouting();

  private:
    void leaveConsole();
};

}  // namespace ui
