#pragma once

#include <string>
#include <vector>

#include "data/hub/table_fwd.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "match/match_records.h"
#include "ui/framework/ui_screen_base.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class Canvas;
}  // namespace engine::ui

namespace ui {

// The scripted walk through the club's first match (CEO_TUTORIAL_MATCH): its animation plays
// step by step on the player's presses, and finishing or skipping starts the live match with
// the teams, picks and win powers it was given.
class UICEOTutorialMatch : public UIScreenBase {
  public:
    int tutorialStep = 0;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::ui::Button> nextStepButton, skipButton, talkingContinueButton, finishButton;
    engine::Ref<engine::ui::Text> talkingText;
    engine::Ref<engine::Animator> coreAnim;
    std::vector<engine::Ref<engine::ui::Canvas>> leftTopCanvas, rightTopCanvas;
    // The top panels: each team's name and win power, and its gamers with their heroes.
    engine::Ref<engine::ui::Text> myTeamText, rivalTeamText, myPowerText, rivalPowerText;
    std::vector<engine::Ref<engine::ui::Text>> myNickTexts, myHeroTexts, rivalNickTexts,
        rivalHeroTexts;
    int myWP = 0;
    int rivalWP = 0;
    std::vector<DB::CGamer_Data_CeoPtr> myGamers, rivalGamers;
    std::vector<match::HeroPick> myHeroes, rivalHeroes;

    void Init(std::vector<DB::CGamer_Data_CeoPtr> _myGamers, std::vector<match::HeroPick> _myHeroes,
              std::vector<DB::CGamer_Data_CeoPtr> _rivalGamers,
              std::vector<match::HeroPick> _rivalHeroes, int _myWP, int _rivalWP);
    void ShowTutorialStep(int _tutorialStep);
    void FillData() override {}
    void ShowData() override {}

    void AnimEnableNextStepButton();
    void AnimDisableTalkingButton();
    void AnimDisableCanvas();
    void AnimTypingStep01();
    void AnimTypingStep11();
    void AnimCoreExplosion();
    bool receiveAnimationEvent(const std::string& operation) override;
    using UIScreenBase::receiveAnimationEvent;

    engine::Routine TypingText(engine::Ref<engine::ui::Text> label, std::string _text,
                               engine::Ref<engine::ui::Button> _button);
    void onFinishButton();
    void onSkipButton();
    void startMatch();

    void onEnable() override;
    void onDisable() override;

  private:
    void showTeams();
    void onNextStep();
    void onTalkingContinue();
    // Selects each usable button in turn, so the last usable one keeps the focus.
    void focusButtons();
};

}  // namespace ui
