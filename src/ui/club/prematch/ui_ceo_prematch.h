#pragma once

// The face-off before every match of the club: competition and round (or the friendly label),
// both teams' crests, names, levels and starters. 2.3 s after each activation it opens the
// command bar over itself.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "match/ceo_match_data.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOCommonGamerAvatarBox;
class UICEOPrematchScoutingInfo;

class UICEOPrematch : public UIScreenBase {
  public:
    static constexpr float kBarDelaySeconds = 2.3f;

    engine::Ref<engine::ui::Text> infoCompetitionText;
    engine::Ref<engine::ui::Text> infoCompetitionTextAmistoso;
    engine::Ref<engine::ui::Text> infoRoundText;
    engine::Ref<engine::ui::Image> leagueIcon;

    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamText;
    engine::Ref<engine::ui::Text> leftTeamAverage;
    engine::Ref<UICEOPrematchScoutingInfo> leftScoutingInfo;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> leftGamers;

    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamText;
    engine::Ref<engine::ui::Text> rightTeamAverage;
    engine::Ref<UICEOPrematchScoutingInfo> rightScoutingInfo;
    std::vector<engine::Ref<UICEOCommonGamerAvatarBox>> rightGamers;

    match::CEOMatchDataPtr matchData;

    void FillData() override {}
    void ShowData() override;
    void onEnable() override;

  private:
    engine::Routine waitAndShowPrematch();
    void showHeader();
};

}  // namespace ui
