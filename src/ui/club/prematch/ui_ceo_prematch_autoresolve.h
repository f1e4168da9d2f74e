#pragma once

// The quick road through a match: both teams side by side, the club's chance to win split into
// its terms (level, training, initiative, tactic) with a verdict on the total, and one command
// that plays the whole match at once and moves on to the result screen.

#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/ceo_match_data.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

// One team's box: name, crest, level, and its training and initiative levels, the rival's
// behind markers until scouted.
class UICEOPrematchAutoresolveTeamItem : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> teamName;
    engine::Ref<engine::ui::Image> teamIcon;
    engine::Ref<engine::ui::Text> teamAverageText;  // optional
    engine::Ref<engine::GameObject> trainingKnownPanel;
    engine::Ref<engine::ui::Text> trainingLevelText;
    engine::Ref<engine::GameObject> unknownTrainingGO;  // optional
    engine::Ref<engine::GameObject> iniciativeKnownPanel;
    engine::Ref<engine::ui::Text> iniciativeLevelText;
    engine::Ref<engine::GameObject> unknownInitiativeGO;  // optional

    DB::Ckyn_team_dataPtr team;

    void Init(DB::Ckyn_team_dataPtr _team, bool isMyTeam);
};

class UICEOPrematchAutoresolve : public UIScreenBase {
  public:
    engine::Ref<UICEOPrematchAutoresolveTeamItem> myTeamItem;
    engine::Ref<UICEOPrematchAutoresolveTeamItem> rivalTeamItem;
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Slider> averageSlider;
    engine::Ref<engine::ui::Text> averageWinchanceText;
    engine::Ref<engine::ui::Text> trainingWinchanceText;
    engine::Ref<engine::ui::Text> initiativeWinchanceText;
    engine::Ref<engine::ui::Text> tacticWinchanceScoutedBonusText;
    engine::Ref<engine::ui::Text> totalWinchanceText;
    engine::Ref<engine::GameObject> totalWinchanceHiddenGO;
    engine::Ref<engine::GameObject> tacticScoutedGO;
    engine::Ref<engine::GameObject> tacticWinchanceNotScoutedGO;
    engine::Ref<engine::GameObject> tacticPanelGO;
    // Placed on the screen; no operation drives them.
    engine::Ref<engine::ui::Text> tacticWinchanceScoutedText;
    engine::Ref<engine::GameObject> trainingWinchanceHiddenGO;
    engine::Ref<engine::GameObject> initiativeWinchanceHiddenGO;

    match::CEOMatchDataPtr matchData;
    float averageChance = 0;
    float trainingChance = 0;
    float initiativeChance = 0;
    float tacticChance = 0;
    float totalChance = 0;

    // Drawn over the command bar, which shares its layer.
    UICEOPrematchAutoresolve() { orderInLayer = 2; }

    void Init(match::CEOMatchDataPtr _matchData);
    void FillData() override {}
    void ShowData() override;
    // Takes the focus from the bar beneath, so that the keys reach continue.
    void AfterOpen() override;
    // Back to the pre-match screen and its bar, without telling the club flow.
    void CloseScreen() override { UIScreenBase::CloseScreen(false); }
    using UIScreenBase::CloseScreen;
    void onEnable() override;
    void onDisable() override;

    void OnContinueButtonClicked();

  private:
    void CalculateChances();
    void FillChances();
    void setVisibility();
    // Continue plays the match once per showing.
    bool continued_ = false;
};

}  // namespace ui
