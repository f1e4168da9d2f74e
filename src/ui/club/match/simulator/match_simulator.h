#pragma once

// The live match screen: the two teams with their initiative and attack chances, the score, and
// the match played round by round in its round view, the score panel between rounds, then the
// match applied and handed to the result screen. Also the skip of the remaining rounds and the
// tactic-choice panel.

#include <memory>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/ceo_match_data.h"
#include "match/match_records.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class UICEOMatchSimulatorExtendedSet;
class UICEOMatchSimulatorInfoPanelController;
class UICEOMatchSimulatorScore;
class UICEOMatchSimulatorStartMatchPanel;
class UICEOMatchSimulatorChooseTacticPanel;

class UICEOMatchSimulator : public UIScreenBase {
  public:
    static constexpr float TIME_WAIT_ROUND = 1.5f;

    // --- Widgets ---
    engine::Ref<engine::ui::Text> resultText;
    engine::Ref<engine::ui::Slider> winpowerSlider;
    engine::Ref<engine::ui::Slider> targetSlider;
    engine::Ref<engine::GameObject> targetGo;
    engine::Ref<engine::ui::Button> skipButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> attackChanceText;
    engine::Ref<engine::ui::Text> rivalAttackChanceText;
    engine::Ref<engine::ui::Image> leftTeamImage;
    engine::Ref<engine::ui::Text> leftTeamText;
    engine::Ref<engine::ui::Text> leftWinpowerText;
    engine::Ref<engine::ui::Image> rightTeamImage;
    engine::Ref<engine::ui::Text> rightTeamText;
    engine::Ref<engine::ui::Text> rightWinpowerText;
    engine::Ref<UICEOMatchSimulatorChooseTacticPanel> tacticPanel;
    engine::Ref<UICEOMatchSimulatorExtendedSet> extendedRoundPanel;
    engine::Ref<UICEOMatchSimulatorScore> scorePanel;
    engine::Ref<UICEOMatchSimulatorStartMatchPanel> startMatchPanel;
    engine::Ref<UICEOMatchSimulatorInfoPanelController> infoPanelController;

    // --- Match state ---
    match::CEOMatchDataPtr matchData;
    std::shared_ptr<match::MatchCEOResult> matchResult;
    DB::CCeo_Tactics_QorPtr selectedTactic;
    int myWP = 0;
    int rivalWP = 0;
    DB::Ckyn_team_dataPtr myTeam;
    DB::Ckyn_team_dataPtr rivalTeam;
    std::vector<DB::CGamer_Data_CeoPtr> myGamers;
    std::vector<DB::CGamer_Data_CeoPtr> rivalGamers;
    std::vector<match::HeroPick> myHeroes;
    std::vector<match::HeroPick> rivalHeroes;
    int currentRoundNum = 0;
    bool skipped = false;
    // The match was handed to the result screen.
    bool left = false;

    void FillData() override {}
    void ShowData() override {}
    void awake() override { bindButtons(); }
    // The screen takes the gamepad while open, its play button first in focus.
    void Open() override;
    void CloseScreen(bool raiseCloseEvent) override;
    using UIScreenBase::CloseScreen;

    void Init(std::vector<DB::CGamer_Data_CeoPtr> _myGamers, std::vector<match::HeroPick> _myHeroes,
              std::vector<DB::CGamer_Data_CeoPtr> _rivalGamers,
              std::vector<match::HeroPick> _rivalHeroes, int _myWP, int _rivalWP);
    void onTacticSelected(const DB::CCeo_Tactics_QorPtr& tactic);
    void onAfterResults();
    void prepareNewRound();
    void roundCompleted(const match::MatchRoundResultPtr& roundResult);
    void onSkipRounds();
    void onClickContinue();
    void showDice(int result);
    void clearDice();
    void showSelectTactic();
    void TEST_REFRESHWPS(int _myWP, int _rivalWP);

    // The club's attack chance on the bar and in both chance texts.
    void showChances();

  private:
    engine::Routine waitAndSetNext();
    void initTeams();
    void bindButtons();
    engine::RoutineHandle skipWait = 0;
};

}  // namespace ui
