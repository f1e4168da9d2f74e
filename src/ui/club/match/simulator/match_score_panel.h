#pragma once

// The rounds of a live match: the score panel shown after each round (rounds won by each side,
// a row per round, the victory or defeat banner) and the banner that names a round before it
// starts.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace match {
class MatchCEOResult;
}  // namespace match

namespace ui {

class UICEOMatchSimulatorSponsorMissionBox;

class UICEOMatchSimulatorScore : public engine::Component {
  public:
    engine::Ref<engine::GameObject> victoryGo;
    engine::Ref<engine::GameObject> defeatGo;
    engine::Ref<engine::GameObject> animPSCenterGo;
    engine::Ref<engine::ui::Text> blueResultText;
    engine::Ref<engine::ui::Text> redResultText;
    engine::Ref<engine::Animator> blueResultAnim;
    engine::Ref<engine::Animator> redResultAnim;
    engine::Ref<engine::ui::Text> rountTitleText;
    std::vector<engine::Ref<engine::GameObject>> roundsGo;
    std::vector<engine::Ref<engine::ui::Text>> roundMyScoreText;
    std::vector<engine::Ref<engine::ui::Text>> roundRivalScoreText;
    std::vector<engine::Ref<engine::ui::Text>> roundTitleText;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Text> nextButtonText;
    std::string screenMusic;
    engine::Ref<engine::GameObject> missionGo;
    engine::Ref<UICEOMatchSimulatorSponsorMissionBox> missionBox;

    // What the Next button hands back to: the match screen closes the panel and ends the match
    // or prepares the next round.
    std::function<void()> afterResults;
    std::shared_ptr<match::MatchCEOResult> result;
    int roundsAmount = 0;
    int currentRound = 0;
    int myPreviousScore = 0;
    int rivalPreviousScore = 0;
    bool isAfterRound = false;
    bool isRoundVictory = false;
    bool finishGame = false;
    bool isGameVictory = false;

    // `roundsToWin` rounds decide the match.
    void InitStart(std::function<void()> _afterResults, int roundsToWin);
    // After a round whose result `_result` already holds.
    void InitAfterRound(std::shared_ptr<match::MatchCEOResult> _result, bool iWonLastRound);
    void InitChallenge();
    void onNextButton();

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine display();
};

class UICEOMatchSimulatorStartMatchPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> animatingGO;
    engine::Ref<engine::ui::Text> rountTitleText;
    engine::Ref<engine::Animator> anim;
    std::function<void()> callback;
    // How long the banner's animation plays before it calls back.
    float animationLength = 1.8f;

    void Show(int currentRound, std::function<void()> _callback);
    void OnAnimationFinished();

  private:
    engine::Routine play();
};

}  // namespace ui
