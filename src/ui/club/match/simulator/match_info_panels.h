#pragma once

// Side widgets of the live match view: the info panel controller with its lane analysis (the
// club's share of each lane's attacks, won attacks and nexus damage) and the sponsor mission
// box, which also counts the match's challenge occurrences while it is shown.

#include <memory>
#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/object.h"
#include "match/match_enums.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui
}  // namespace engine

namespace match {
class CEOMatchData;
struct CEOMatchDataAnalysisLane;
class CEOMatchUITurnFinishedEvent;
class CEOSponsorChallengeScoreEvent;
}  // namespace match

namespace ui {

class UICEOMatchSimulatorInfoPanelBase : public engine::Component {
  public:
    virtual void Init();
    virtual void UpdateValues() {}
    void OnCEOMatchUITurnFinished(match::CEOMatchUITurnFinishedEvent& e);
    void Show() { gameObject().setActive(true); }
    void Hide() { gameObject().setActive(false); }

    void onDestroy() override;
};

class UICEOMatchSimulatorInfoPanelLogs : public UICEOMatchSimulatorInfoPanelBase {};
class UICEOMatchSimulatorInfoPanelStats : public UICEOMatchSimulatorInfoPanelBase {};

class UICEOMatchSimulatorInfoPanelAnalysisLane : public engine::Component {
  public:
    engine::Ref<engine::ui::Slider> attacksAmountSlider;
    engine::Ref<engine::ui::Slider> wonAttacksSlider;
    engine::Ref<engine::ui::Slider> nexusDamageSlider;
    // The current match's records (kept alive with its data); none outside the three tower
    // lanes.
    std::shared_ptr<match::CEOMatchData> matchData;
    match::CEOMatchDataAnalysisLane* playerAnalysisLane = nullptr;
    match::CEOMatchDataAnalysisLane* rivalAnalysisLane = nullptr;

    static float Percentualize(float playerAmount, float rivalAmount);

    void Init(match::LaneFight lane);
    void UpdateValues();
};

class UICEOMatchSimulatorInfoPanelAnalysis : public UICEOMatchSimulatorInfoPanelBase {
  public:
    using Lane = UICEOMatchSimulatorInfoPanelAnalysisLane;
    engine::Ref<Lane> topLane;
    engine::Ref<Lane> midLane;
    engine::Ref<Lane> botLane;

    void Init() override;
    void UpdateValues() override;
};

class UICEOMatchSimulatorInfoPanelController : public engine::Component {
  public:
    engine::Ref<engine::ui::Button> buttonAnalysis;
    engine::Ref<engine::ui::Text> buttonAnalysisText;
    // The view's fastest speed button, placed by the match screen; may be absent.
    engine::Ref<engine::GameObject> x15SpeedButtonGO;
    engine::Ref<UICEOMatchSimulatorInfoPanelAnalysis> analysisPanel;
    engine::Ref<UICEOMatchSimulatorInfoPanelLogs> logsPanel;
    bool showingAnalysis = false;

    void Init();
    void OnClickButtonAnalysis();
};

class UICEOMatchSimulatorSponsorMissionBox : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> missionTitleText;
    engine::Ref<engine::ui::Text> missionDescriptionBox;
    engine::Ref<engine::ui::Text> missionProgressText;
    engine::Ref<engine::ui::Text> rewardText;
    engine::Ref<engine::Animator> missionAnim;
    DB::CCeo_List_Sponsor_ChallengesPtr challenge;

    // The round set-up: the box is set up while the story block "SPONSORS" is unlocked and
    // hidden (counting nothing) otherwise.
    void SetUpForRound();
    void Init();
    void OnGameEvent(match::CEOSponsorChallengeScoreEvent& e);
    void showCompleted(int amount);
    void showFailed(int amount);
    void refreshAmount(int amount);
    std::string getProgressText(int amount) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace ui
