#pragma once

// The contract negotiation (CEO_SALARY_NEGOTIATION): a timed haggle between the CEO and one
// gamer over salary, release clause, role and seasons, for a signing or a renewal. The gamer
// states his asking terms, the CEO edits and sends offers, the gamer answers each with one of
// four reactions and moves his terms, and a bad offer costs time. The CEO may accept the
// current asking terms or break off at any time; the close button reports the outcome to the
// manager.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/negotiation_types.h"
#include "engine/core/routine.h"
#include "engine/ui/widget_template.h"
#include "ui/club/negotiation/negotiation_offer.h"
#include "ui/framework/ui_screen_base.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui {

class ConsolePadNavigation;
class UICEOCommonGamerAvatarBox;
class UICEOCommonGamerDataBox;
class UIDialogueBox;

class UICEONegotiation : public UIScreenBase {
  public:
    using TextRef = engine::Ref<engine::ui::Text>;
    using ButtonRef = engine::Ref<engine::ui::Button>;
    using ObjectRef = engine::Ref<engine::GameObject>;

    // The gamer.
    engine::Ref<UICEOCommonGamerAvatarBox> gamerAvatarBox;
    engine::Ref<UICEOCommonGamerDataBox> gamerDataBox;
    ButtonRef tooltipButton;
    ObjectRef tooltipGO;
    TextRef currentTeamText, currentSalaryText, currentClauseText, currentDurationText;
    // The conversation: the gamer's lines copy the left box, the CEO's the right one.
    engine::ui::WidgetTemplate leftDialogueBox, rightDialogueBox;
    ObjectRef dialogueBoxContainer;
    // The offer.
    TextRef offerSalaryText, offerClauseText, offerRoleText, offerSeasonsText;
    ButtonRef upSalaryButton, downSalaryButton, upClauseButton, downClauseButton;
    ButtonRef upRoleButton, downRoleButton, upSeasonsButton, downSeasonsButton, sendOfferButton;
    engine::Ref<engine::ui::CanvasGroup> offerCanvasGroup;
    ObjectRef offerBoxGO, offerEffectGO;
    engine::Ref<ConsolePadNavigation> offerPadNavigation;
    // The gamer's asking terms.
    TextRef askingSalaryText, askingClauseText, askingRoleText, askingSeasonsText;
    ObjectRef askingBoxGO, askingEffectGO, thinkingGO;
    // One per reaction, TOTALLY_REJECTED to ACCEPTED.
    engine::Ref<engine::ui::Image> gamerResponseImage1, gamerResponseImage2, gamerResponseImage3,
        gamerResponseImage4;
    // The countdown.
    TextRef timerText;
    engine::Ref<engine::ui::Slider> timerSliderText;
    engine::Color timerNormalColor = engine::Color::white();
    engine::Color timerLast30sColor{0.9f, 0.3f, 0.25f, 1};
    // The end.
    ButtonRef acceptButton, cancelButton, negCloseButton;

    // State.
    DB::CGamer_Data_CeoPtr gamerDAO;
    bool isRenewing = false;
    std::string renewingString;
    float randomMultiplier = 1;
    std::shared_ptr<DB::ContractInfo> askingContract;
    std::shared_ptr<DB::ContractInfo> offeringContract;
    int startingAskingClausule = 0;
    float remainingTime = 0;
    bool timedOut = false;
    bool hasLastOfferDialogueBeenShown = false;
    int offersSent = 0;
    bool negotiationEnded = false;
    bool negotiationAccepted = false;
    bool npcAccepted = false;
    int salaryCounting = 0;
    int valueCounting = 0;
    negotiation::HoldCounters hold;
    // The lines shown, oldest first.
    std::vector<engine::Ref<UIDialogueBox>> dialogueLines;

    void Init(DB::CGamer_Data_CeoPtr _gamerDAO, bool _isRenewing);
    void Open() override;
    void FillData() override {}
    void ShowData() override {}
    void onDestroy() override;
    void CloseScreen() override { CloseScreen(true); }
    void CloseScreen(bool raiseCloseEvent) override;
    void update() override;

    void OnClickAcceptButton();
    void OnClickCancelButton();
    void OnClickCloseButton();
    void OnClickUpSalaryButton();
    void OnClickDownSalaryButton();
    void OnClickUpClauseButton();
    void OnClickDownClauseButton();
    void OnClickUpRoleButton();
    void OnClickDownRoleButton();
    void OnClickUpSeasonsButton();
    void OnClickDownSeasonsButton();
    void OnClickSendOfferButton();
    void onSalaryIncrease(bool pressed);
    void onSalaryDecrease(bool pressed);
    void onValueIncrease(bool pressed);
    void onValueDecrease(bool pressed);

    UIDialogueBox* ShowDialoguePhrase(const engine::ui::WidgetTemplate& dialogueBoxToCopy,
                                      int locutorId, int dialogueId, const std::string& phraseKey);
    void EnableOfferButtons();
    void onAccept(bool _npcAccepted);
    void SetNegotiationEnded();

    // The lowest clause the CEO may offer: half the first asking clause.
    int ClauseFloor() const { return startingAskingClausule / 2; }

  private:
    void InitButtonListeners();
    void FillGamerInfo();
    void RefreshOfferTexts();
    void RefreshAskingTexts();
    void HideReactionImages();
    void DisableOfferButtons();
    void SetOfferPadNavigation(bool active);
    void SetEndButtons(bool interactable);
    void GamerSays(const std::string& key);
    void CeoSays(const std::string& key);
    void BreakOff();
    void AskToPayClause();
    void OnClauseAnswer(bool confirmed);
    void ShowReaction(DB::NegotiationReactionType reaction);
    void StopRoutine(engine::RoutineHandle& handle);
    engine::Routine OpeningRoutine();
    engine::Routine PlayerSendingFirstCoroutine();
    engine::Routine PlayerThinkingCoroutine();
    engine::Routine TimerCoroutine();
    engine::Routine GamepadFocusRoutine();

    engine::RoutineHandle timerRoutine_ = 0;
    engine::RoutineHandle replyRoutine_ = 0;
    engine::RoutineHandle openingRoutine_ = 0;
    engine::RoutineHandle focusRoutine_ = 0;
    // The outcome goes to the manager once; the close that follows does not report again.
    bool reported_ = false;
};

}  // namespace ui
