#pragma once

// The manager's profile (CEO_INFO_CEO): portrait, name, level and experience, and a box per
// season of the career.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/ui/widget_template.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

// One season: club, division, sponsor objective, record and the season's score.
class UICEOInfoCEOHistoryBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> seasonText, teamNameText, leagueText, objectiveText, matchWonText,
        winsText, defeatsText, winRateText, rankText, scoreText;
    engine::Ref<engine::ui::Image> countryImage, teamImage, leagueImage;
    DB::CCeo_Season_History_CeoPtr history;

    // `previousCEOscore` is the sum of the scores of the earlier seasons.
    void Init(const DB::CCeo_Season_History_CeoPtr& row, float previousCEOscore);
};

class UICEOInfoCEO : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Image> ceoImage;
    engine::Ref<engine::ui::Text> ceoNameText, levelText;
    engine::Ref<engine::ui::Slider> expSlider;
    engine::Ref<engine::GameObject> parentTrans;
    // The season box copied once per row.
    engine::ui::WidgetTemplate historyBox;
    // The first box made: the gamepad's default focus.
    engine::Ref<UICEOInfoCEOHistoryBox> _hb;

    void Open() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void FillData() override;
    void ShowData() override {}
    void LoadHistory();
    void RestoreFocus();

  private:
    void focusFirstBox();
};

}  // namespace ui
