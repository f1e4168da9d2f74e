/*
 * Runs a timed contract negotiation with one gamer. Init resets the state, works out the asking
 * contract and starts two routines, the countdown and the first demand. The player edits
 * offeringContract by clicks or holding and sends it; a reply routine has it judged against
 * askingContract, and ShowReaction either takes time off the clock and reopens the controls or
 * accepts. Acceptance, breaking off and running out of time all meet in SetNegotiationEnded, which
 * leaves only Close, and Close reports the outcome to the player controller.
 */
#include "ui/club/negotiation/ui_ceo_negotiation.h"

#include <memory>
#include <string>
#include <utility>

#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo_team.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "core/player/player_controller_base.h"
#include "data/catalogs/recruit_balance.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/input_event_manager.h"
#include "ui/club/negotiation/ui_hold_button.h"
#include "ui/console/console_pad_navigation.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"
#include "ui/framework/widgets/gamer_avatar_box.h"
#include "ui/framework/widgets/gamer_skill_boxes.h"
#include "ui/story/dialogue_phrase.h"
#include "ui/story/ui_dialogue_box.h"
#include "ui/toolkit/scroll_list_rows.h"

namespace ui {

namespace {

using core::LocaleManager;
using DB::NegotiationReactionType;
using Reaction = NegotiationReactionType;

// The pause after the asking terms are refreshed, before the first demand fills the offer or the
// reaction to an offer shows.
constexpr float kFirstDemandSeconds = 0.25f;
// Waited before and after the thinking line, so a reply takes 2 + 2 + 0.25 = 4.25 seconds, during
// which the countdown keeps running.
constexpr float kThinkingSeconds = 2;
constexpr float kLast30Seconds = 30;
constexpr float kFocusDelaySeconds = 0.16666667f;
// The speaker colours "dialogue_box0" (the gamer) and "dialogue_box1" (the CEO).
constexpr int kGamerSpeaker = 0;
constexpr int kCeoSpeaker = 1;

DB::CCeo_GameBalance_RecruitDAO& recruit() {
    return *DB::DAO::Ceo_GameBalance_Recruit;
}

std::string money(int amount) {
    return LocaleManager::formatMoney(static_cast<float>(amount), 0);
}

// Null without the team game mode as well as without a team, so callers check one result for both.
std::shared_ptr<DB::Ckyn_team_data> clubTeam() {
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    return team ? team->KynTeam() : nullptr;
}

void setInteractable(const engine::Ref<engine::ui::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

// Init binds again for every negotiation, so old listeners are cleared first; otherwise a second
// negotiation would handle each click twice.
void bind(const engine::Ref<engine::ui::Button>& button, UICEONegotiation* screen,
          void (UICEONegotiation::*handler)()) {
    if (engine::ui::Button* target = button.get()) {
        target->onClick.removeAllListeners();
        target->onClick.addListener(screen, handler);
    }
}

// Needs a UIHoldButton on the same object and leaves the button click-only without one. Assigning
// onHold replaces the earlier callback, so binding again doesn't stack.
void bindHold(const engine::Ref<engine::ui::Button>& button, UICEONegotiation* screen,
              void (UICEONegotiation::*handler)(bool)) {
    if (!button) return;
    auto* hold = button->gameObject().getComponent<UIHoldButton>();
    if (!hold) return;
    engine::Ref<UICEONegotiation> self(screen);
    hold->onHold = [self, handler](bool pressed) {
        if (self) (self.get()->*handler)(pressed);
    };
}

}  // namespace

// ---------------------------------------------------------------- start

void UICEONegotiation::Init(DB::CGamer_Data_CeoPtr _gamerDAO, bool _isRenewing) {
    // Init may run again on the same screen, so the flags, counters and routines of the previous
    // negotiation are cleared first; an old countdown left running would end the new one.
    hold = {};
    salaryCounting = valueCounting = 0;
    offersSent = 0;
    negotiationEnded = negotiationAccepted = npcAccepted = false;
    timedOut = hasLastOfferDialogueBeenShown = false;
    reported_ = false;
    StopRoutine(timerRoutine_);
    StopRoutine(replyRoutine_);
    StopRoutine(openingRoutine_);
    gamerDAO = std::move(_gamerDAO);
    isRenewing = _isRenewing;
    // Added to the phrase keys that have a renewal variant, so that "..._intro_npc" becomes
    // "..._intro_npc_renew".
    renewingString = isRenewing ? "_renew" : "";
    InitButtonListeners();
    setShown(negCloseButton.get(), false);
    setShown(acceptButton.get(), false);
    setShown(cancelButton.get(), false);
    // Without a gamer there is nothing to negotiate, but the screen must still be left: ending it
    // at once shows Close, whose listener is already bound, and Close then reports no contract.
    if (!gamerDAO) {
        engine::Log::error("The negotiation opened without a gamer");
        SetNegotiationEnded();
        return;
    }
    FillGamerInfo();

    // Spreads the demands around their normal level: a bracket of 0.1 gives a multiplier between
    // 0.9 and 1.1. It is drawn once and reused for each reply, so the gamer stays consistent
    // throughout.
    const float bracket = recruit().gb_negotiation_random_bracket_multiplier.value();
    randomMultiplier = 1 + engine::Random::Range(-bracket, bracket);
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    askingContract = DB::CCeo_GameBalance_RecruitDAO::CalculateAskingContract(
        *gamerDAO, randomMultiplier,
        team ? static_cast<float>(team->TeamLevelNoPenalties()) : 0.0f);
    // An empty contract stands in, because the code below and the routines use askingContract
    // without checking it.
    if (!askingContract) askingContract = std::make_shared<DB::ContractInfo>();
    // Remembers the clause of the first demand, before any reply is calculated with
    // askingContract.
    startingAskingClausule = askingContract->clause;
    // A separate object from askingContract, so the offer controls can't change the demand. These
    // lowest terms last only until the first demand is copied over them.
    offeringContract = std::make_shared<DB::ContractInfo>();
    offeringContract->salary = 0;
    offeringContract->clause = askingContract->clause;
    offeringContract->role = DB::TeamRoleType::BENCH;
    offeringContract->duration = 1;

    for (const auto& label :
         {askingSalaryText, askingClauseText, askingRoleText, askingSeasonsText})
        setText(label, "-");
    RefreshOfferTexts();
    setShown(thinkingGO, false);
    HideReactionImages();
    setShown(offerBoxGO, false);
    setShown(askingBoxGO, false);
    SetOfferPadNavigation(false);
    setText(timerText, LocaleManager::FormatTimeLeftCountdownSeconds(
                           recruit().gb_negotiation_timer_in_seconds.value()));

    // The opening: the gamer greets, the boxes appear and the clock starts.
    GamerSays("_ceo_negotation_player_intro_npc" + renewingString);
    setShown(offerBoxGO, true);
    SetOfferPadNavigation(true);
    setShown(askingBoxGO, true);
    EnableOfferButtons();
    SetEndButtons(true);
    // Both routines start only while the object is active; otherwise neither the clock nor the
    // first demand runs.
    if (gameObject().activeInHierarchy()) timerRoutine_ = startRoutine(TimerCoroutine());
    setShown(acceptButton.get(), false);
    if (gameObject().activeInHierarchy())
        openingRoutine_ = startRoutine(PlayerSendingFirstCoroutine());
}

// Must run before Init can return early, since even a failed opening needs the Close listener. The
// four salary and clause buttons get a click handler for single steps and a hold handler for
// repeating.
void UICEONegotiation::InitButtonListeners() {
    bind(acceptButton, this, &UICEONegotiation::OnClickAcceptButton);
    bind(cancelButton, this, &UICEONegotiation::OnClickCancelButton);
    bind(negCloseButton, this, &UICEONegotiation::OnClickCloseButton);
    bind(upSalaryButton, this, &UICEONegotiation::OnClickUpSalaryButton);
    bind(downSalaryButton, this, &UICEONegotiation::OnClickDownSalaryButton);
    bind(upClauseButton, this, &UICEONegotiation::OnClickUpClauseButton);
    bind(downClauseButton, this, &UICEONegotiation::OnClickDownClauseButton);
    bind(upRoleButton, this, &UICEONegotiation::OnClickUpRoleButton);
    bind(downRoleButton, this, &UICEONegotiation::OnClickDownRoleButton);
    bind(upSeasonsButton, this, &UICEONegotiation::OnClickUpSeasonsButton);
    bind(downSeasonsButton, this, &UICEONegotiation::OnClickDownSeasonsButton);
    bind(sendOfferButton, this, &UICEONegotiation::OnClickSendOfferButton);
    bindHold(upSalaryButton, this, &UICEONegotiation::onSalaryIncrease);
    bindHold(downSalaryButton, this, &UICEONegotiation::onSalaryDecrease);
    bindHold(upClauseButton, this, &UICEONegotiation::onValueIncrease);
    bindHold(downClauseButton, this, &UICEONegotiation::onValueDecrease);
    if (engine::ui::Button* button = tooltipButton.get()) {
        button->onClick.removeAllListeners();
        engine::Ref<UICEONegotiation> self(this);
        button->onClick.addListener([self] {
            if (self && self->tooltipGO) self->tooltipGO->setActive(!self->tooltipGO->activeSelf());
        });
    }
}

void UICEONegotiation::FillGamerInfo() {
    if (gamerAvatarBox) gamerAvatarBox->Init(gamerDAO);
    if (gamerDataBox) gamerDataBox->Init(gamerDAO);
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerDAO->id.get());
    // A contract with team 0 counts as having no team, and then all four lines show a dash.
    if (contract && contract->id_team != 0) {
        auto team = DB::DAO::kyn_team_data->getByid(contract->id_team);
        setPlainText(currentTeamText, team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : "-");
        setText(currentSalaryText,
                LocaleManager::formatNumber(static_cast<int64_t>(contract->salary)));
        setText(currentClauseText,
                LocaleManager::formatNumber(static_cast<int64_t>(contract->clausule)));
        setText(currentDurationText, std::to_string(contract->years));
    } else {
        for (const auto& label :
             {currentTeamText, currentSalaryText, currentClauseText, currentDurationText})
            setText(label, "-");
    }
}

// ---------------------------------------------------------------- texts

void UICEONegotiation::RefreshOfferTexts() {
    if (!offeringContract) return;
    setText(offerSalaryText, money(offeringContract->salary));
    setText(offerClauseText, money(offeringContract->clause));
    setText(offerRoleText, DB::Ckyn_team_memberDAO::getRoleTypeName(offeringContract->role));
    setText(offerSeasonsText, std::to_string(offeringContract->duration));
}

void UICEONegotiation::RefreshAskingTexts() {
    // The demanded salary is read from negotiatedSalary, while the offer shows salary. Anything
    // that moves terms between the two contracts has to keep both fields in step.
    if (!askingContract) return;
    setText(askingSalaryText, money(askingContract->negotiatedSalary));
    setText(askingClauseText, money(askingContract->clause));
    setText(askingRoleText, DB::Ckyn_team_memberDAO::getRoleTypeName(askingContract->role));
    setText(askingSeasonsText, std::to_string(askingContract->duration));
}

void UICEONegotiation::HideReactionImages() {
    for (const auto& image :
         {gamerResponseImage1, gamerResponseImage2, gamerResponseImage3, gamerResponseImage4})
        setShown(image.get(), false);
}

// ---------------------------------------------------------------- dialogue

UIDialogueBox* UICEONegotiation::ShowDialoguePhrase(
    const engine::ui::WidgetTemplate& dialogueBoxToCopy, int locutorId, int dialogueId,
    const std::string& phraseKey) {
    // Copies the line template into the conversation and fills it, or returns null if the
    // container, the template or its dialogue box is missing. locutorId is the speaker and
    // dialogueId the one spoken to.
    if (!dialogueBoxContainer || !dialogueBoxToCopy) return nullptr;
    // In a scroll list the lines go into its content.
    engine::GameObject* parent = dialogueBoxContainer.get();
    if (auto* list = parent->getComponent<toolkit::ScrollListRows>(); list && list->content)
        parent = list->content.get();
    engine::GameObject* copy = dialogueBoxToCopy.instantiate(parent->transform());
    if (!copy) return nullptr;
    copy->setActive(true);
    auto* box = copy->getComponentInChildren<UIDialogueBox>(true);
    if (!box) return nullptr;
    auto addressee = DB::DAO::Character_Bio->getByid(dialogueId);
    // Names may be typed by the player: they show as typed.
    const std::string name = addressee ? engine::ui::escapeRichText(addressee->Name.str()) : "";
    // The colour follows the speaker's id: the gamer's own id gives the gamer's colour, any other
    // the CEO's. The "player" placeholder takes the name of the one addressed, so in the CEO's
    // lines it is the gamer's name.
    const bool gamerSpeaks = gamerDAO && locutorId == gamerDAO->id.get();
    DialoguePhrase phrase(gamerSpeaks ? kGamerSpeaker : kCeoSpeaker,
                          LocaleManager::getLiteral(phraseKey, {{"player", name}}));
    phrase.SetLocutorBio(DB::DAO::Character_Bio->getByid(locutorId));
    box->Initialize(phrase);
    dialogueLines.emplace_back(box);
    return box;
}

// Left side, with the gamer as speaker and the player as addressee; CeoSays swaps both. Without a
// gamer the id 0 is used.
void UICEONegotiation::GamerSays(const std::string& key) {
    ShowDialoguePhrase(leftDialogueBox, gamerDAO ? gamerDAO->id.get() : 0,
                       core::PlayerControllerBase::GetPlayerId(), key);
}

void UICEONegotiation::CeoSays(const std::string& key) {
    ShowDialoguePhrase(rightDialogueBox, core::PlayerControllerBase::GetPlayerId(),
                       gamerDAO ? gamerDAO->id.get() : 0, key);
}

// ---------------------------------------------------------------- offer controls

void UICEONegotiation::SetOfferPadNavigation(bool active) {
    // Pad navigation is touched only while a game pad is in control; with other input the call
    // does nothing.
    if (offerPadNavigation && input::InputEventManager::IsGamePadControlled())
        offerPadNavigation->SetConsolePadActive(active);
}

// Changes only whether the buttons react, not whether they show; they are blocked while the gamer
// thinks over an offer.
void UICEONegotiation::SetEndButtons(bool interactable) {
    setInteractable(acceptButton, interactable);
    setInteractable(cancelButton, interactable);
}

// Gives the turn back to the player. It refuses once time is up or terms are accepted, since a
// late call would reopen an offer that can no longer be sent.
void UICEONegotiation::EnableOfferButtons() {
    if (timedOut || negotiationAccepted) {
        engine::Log::error("tried to enable offer buttons but timed out or negotiation finished");
        return;
    }
    // During the opening no offer was sent yet, so Accept stays hidden here until
    // PlayerSendingFirstCoroutine shows it along with the demand.
    if (offersSent > 0) setShown(acceptButton.get(), true);
    setShown(cancelButton.get(), true);
    setShown(offerEffectGO, true);
    setShown(askingEffectGO, false);
    if (offerCanvasGroup) offerCanvasGroup->interactable = true;
    SetOfferPadNavigation(true);
}

// Hands the turn to the gamer: the highlight moves to the asking box, and the canvas group blocks
// all the offer controls at once.
void UICEONegotiation::DisableOfferButtons() {
    setShown(offerEffectGO, false);
    setShown(askingEffectGO, true);
    if (offerCanvasGroup) offerCanvasGroup->interactable = false;
    SetOfferPadNavigation(false);
}

// A click moves by the step from the balance data, while holding uses the fixed steps of holdStep.
// The handler counts on offeringContract, which Init creates before it shows the offer box.
void UICEONegotiation::OnClickUpSalaryButton() {
    offeringContract->salary = negotiation::stepped(
        offeringContract->salary,
        static_cast<long long>(recruit().gb_negotiation_up_down_step_amount.value()), 0);
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickDownSalaryButton() {
    offeringContract->salary = negotiation::stepped(
        offeringContract->salary,
        -static_cast<long long>(recruit().gb_negotiation_up_down_step_amount.value()), 0);
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickUpClauseButton() {
    offeringContract->clause = negotiation::stepped(
        offeringContract->clause,
        static_cast<long long>(recruit().gb_negotiation_up_down_step_amount.value()), 0);
    RefreshOfferTexts();
}

// Only lowering can reach the bottom, so this handler passes ClauseFloor while the upward one
// passes 0.
void UICEONegotiation::OnClickDownClauseButton() {
    offeringContract->clause = negotiation::stepped(
        offeringContract->clause,
        -static_cast<long long>(recruit().gb_negotiation_up_down_step_amount.value()),
        ClauseFloor());
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickUpRoleButton() {
    offeringContract->role = negotiation::steppedRole(offeringContract->role, true);
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickDownRoleButton() {
    offeringContract->role = negotiation::steppedRole(offeringContract->role, false);
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickUpSeasonsButton() {
    offeringContract->duration = negotiation::steppedSeasons(offeringContract->duration, 1);
    RefreshOfferTexts();
}

void UICEONegotiation::OnClickDownSeasonsButton() {
    offeringContract->duration = negotiation::steppedSeasons(offeringContract->duration, -1);
    RefreshOfferTexts();
}

// The sign is the direction that update passes to holdStep. Releasing clears the counters, so the
// next press has to wait out the starting delay again and doesn't begin at the tenfold step.
void UICEONegotiation::onSalaryIncrease(bool pressed) {
    salaryCounting = pressed ? 1 : 0;
    if (!pressed) hold = {};
}

void UICEONegotiation::onSalaryDecrease(bool pressed) {
    salaryCounting = pressed ? -1 : 0;
    if (!pressed) hold = {};
}

void UICEONegotiation::onValueIncrease(bool pressed) {
    valueCounting = pressed ? 1 : 0;
    if (!pressed) hold = {};
}

void UICEONegotiation::onValueDecrease(bool pressed) {
    valueCounting = pressed ? -1 : 0;
    if (!pressed) hold = {};
}

void UICEONegotiation::update() {
    // After the end a button may still be held, but the terms are settled and must not move.
    if (negotiationEnded || !offeringContract) return;
    const float frameTime = engine::Time::deltaTime();
    if (salaryCounting != 0)
        if (long long amount = negotiation::holdStep(hold, frameTime, salaryCounting)) {
            // holdStep returns 0 on most frames, so the value and the texts change only when a
            // step is due. Salary stops at 0, the clause at ClauseFloor.
            offeringContract->salary = negotiation::stepped(offeringContract->salary, amount, 0);
            RefreshOfferTexts();
        }
    if (valueCounting != 0)
        if (long long amount = negotiation::holdStep(hold, frameTime, valueCounting)) {
            offeringContract->clause =
                negotiation::stepped(offeringContract->clause, amount, ClauseFloor());
            RefreshOfferTexts();
        }
}

// ---------------------------------------------------------------- offers and replies

void UICEONegotiation::OnClickSendOfferButton() {
    if (negotiationEnded) return;
    // The phrase is chosen before the counter goes up, so that the first offer gets the
    // introductory line and later ones the ordinary line.
    CeoSays(offersSent == 0 ? "_ceo_negotation_player_intro_player"
                            : "_ceo_negotation_player_send_offer");
    ++offersSent;
    // Offer and end buttons stay blocked until ShowReaction, so a second offer can't overtake the
    // reply to this one.
    DisableOfferButtons();
    SetEndButtons(false);
    StopRoutine(replyRoutine_);
    replyRoutine_ = startRoutine(PlayerThinkingCoroutine());
}

// Presents the opening demand. The reaction returned by the calculation isn't used here, only the
// terms in askingContract afterwards. SetNegotiationEnded doesn't stop this routine, which is why
// it checks for the end itself after the pause.
engine::Routine UICEONegotiation::PlayerSendingFirstCoroutine() {
    if (auto team = clubTeam())
        DB::CCeo_GameBalance_RecruitDAO::CalculateContractNegotiationResponse(
            *gamerDAO, randomMultiplier, *team, askingContract, *offeringContract);
    RefreshAskingTexts();
    HideReactionImages();
    co_await engine::seconds(kFirstDemandSeconds);
    openingRoutine_ = 0;
    // A break-off in the meantime leaves nothing to accept.
    if (negotiationEnded) co_return;
    setShown(acceptButton.get(), true);
    // The offer starts out equal to the demand, so the player bargains down from there. The fields
    // are copied one by one; sharing the pointer would let the offer buttons rewrite the demand.
    offeringContract->salary = askingContract->negotiatedSalary;
    offeringContract->negotiatedSalary = askingContract->negotiatedSalary;
    offeringContract->clause = askingContract->clause;
    offeringContract->duration = askingContract->duration;
    offeringContract->role = askingContract->role;
    RefreshOfferTexts();
}

// The reply to a sent offer. The countdown runs on during the waits, and if it ends first,
// SetNegotiationEnded stops this routine through replyRoutine_, so no reaction follows a
// break-off.
engine::Routine UICEONegotiation::PlayerThinkingCoroutine() {
    setShown(thinkingGO, true);
    co_await engine::seconds(kThinkingSeconds);
    GamerSays("_ceo_negotation_player_thinking");
    co_await engine::seconds(kThinkingSeconds);
    setShown(thinkingGO, false);
    // Without a club team nothing can be calculated, and the offer counts as totally rejected.
    Reaction reaction = Reaction::TOTALLY_REJECTED;
    if (auto team = clubTeam())
        reaction = DB::CCeo_GameBalance_RecruitDAO::CalculateContractNegotiationResponse(
                       *gamerDAO, randomMultiplier, *team, askingContract, *offeringContract)
                       .negotiationReaction;
    RefreshAskingTexts();
    RefreshOfferTexts();
    HideReactionImages();
    co_await engine::seconds(kFirstDemandSeconds);
    // What follows may end the negotiation, which must not stop this routine under itself.
    replyRoutine_ = 0;
    setShown(acceptButton.get(), true);
    ShowReaction(reaction);
}

// Shows the reply and charges a refusal in time. With a penalty of 10 seconds the tiers cost 30,
// 20 and 10. The countdown loop sees the lower remainingTime on its next frame, so with 25 seconds
// left a total rejection gives -5 and ends the negotiation there.
void UICEONegotiation::ShowReaction(Reaction reaction) {
    const float penalty = recruit().gb_negotiation_timer_penalization_per_tier_in_seconds.value();
    switch (reaction) {
        case Reaction::TOTALLY_REJECTED:
            setShown(gamerResponseImage1.get(), true);
            GamerSays("_ceo_negotation_player_very_bad");
            remainingTime -= 3 * penalty;
            break;
        case Reaction::REJECTED:
            setShown(gamerResponseImage2.get(), true);
            GamerSays("_ceo_negotation_player_bad");
            remainingTime -= 2 * penalty;
            break;
        case Reaction::BARELY_REJECTED:
            setShown(gamerResponseImage3.get(), true);
            GamerSays("_ceo_negotation_player_regular");
            remainingTime -= penalty;
            break;
        case Reaction::ACCEPTED:
            setShown(gamerResponseImage4.get(), true);
            GamerSays("_ceo_negotation_player_npc_button_accept" + renewingString);
            break;
    }
    if (reaction != Reaction::ACCEPTED) {
        EnableOfferButtons();
        SetEndButtons(true);
        return;
    }
    negotiationAccepted = true;
    DisableOfferButtons();
    SetEndButtons(true);
    // onAccept goes on with askingContract as the final contract, so the accepted offer is written
    // into it first. negotiatedSalary needs the offered salary too, because onAccept copies it
    // back over salary: an offer of 900 stays 900.
    askingContract->salary = offeringContract->salary;
    askingContract->negotiatedSalary = offeringContract->salary;
    askingContract->clause = offeringContract->clause;
    askingContract->duration = offeringContract->duration;
    askingContract->role = offeringContract->role;
    onAccept(true);
}

// ---------------------------------------------------------------- countdown

engine::Routine UICEONegotiation::TimerCoroutine() {
    timedOut = false;
    const float fullTime = recruit().gb_negotiation_timer_in_seconds.value();
    // remainingTime is a member because ShowReaction takes its penalties from it while this loop
    // waits for the next frame.
    remainingTime = fullTime;
    if (engine::ui::Slider* slider = timerSliderText.get()) {
        slider->setRange(0, fullTime);
        slider->setValueWithoutNotify(fullTime);
    }
    float shownTime = fullTime;
    while (remainingTime > 0) {
        // Warns once, when the time last shown has reached a quarter of the full time: with 120
        // seconds, at 30 or less. If a penalty uses up the rest, the loop ends before this check.
        if (!hasLastOfferDialogueBeenShown && shownTime <= fullTime / 4) {
            hasLastOfferDialogueBeenShown = true;
            GamerSays("_ceo_negotation_player_last_offer");
        }
        remainingTime -= engine::Time::deltaTime();
        if (engine::ui::Text* label = timerText.get()) {
            label->setText(LocaleManager::FormatTimeLeftCountdownSeconds(remainingTime));
            label->color = remainingTime <= kLast30Seconds ? timerLast30sColor : timerNormalColor;
        }
        if (engine::ui::Slider* slider = timerSliderText.get())
            slider->setValueWithoutNotify(remainingTime);
        shownTime = remainingTime;
        co_await engine::nextFrame();
    }
    // Cleared before BreakOff, whose SetNegotiationEnded would otherwise stop this routine while
    // it is still running.
    timerRoutine_ = 0;
    // Set before BreakOff, which reads it to leave out the CEO's line, as the gamer has just
    // broken off.
    timedOut = true;
    GamerSays("_ceo_negotation_player_npc_button_brake");
    BreakOff();
}

// ---------------------------------------------------------------- the end

void UICEONegotiation::OnClickAcceptButton() {
    if (negotiationEnded) return;
    onAccept(false);
}

void UICEONegotiation::OnClickCancelButton() {
    if (negotiationEnded) return;
    BreakOff();
}

// Shared by the Cancel button and the countdown. The CEO speaks only when the player cancelled.
void UICEONegotiation::BreakOff() {
    SetNegotiationEnded();
    if (!timedOut)
        CeoSays(isRenewing ? "_ceo_negotation_player_brake_negotations_renew"
                           : "_ceo_negotation_player_button_brake");
    negotiationAccepted = false;
}

// Settles the deal for both sides: false when the player takes the demand, true when the gamer
// takes the offer. Both flags are set before SetNegotiationEnded, which reads them to choose the
// clause question or the closing line.
void UICEONegotiation::onAccept(bool _npcAccepted) {
    npcAccepted = _npcAccepted;
    negotiationAccepted = true;
    SetNegotiationEnded();
    setShown(sendOfferButton.get(), false);
    // From here both names mean one contract, so the salary set below also reaches askingContract,
    // which Close reports. If the player accepts a demand with salary 1000 and negotiatedSalary
    // 1200, the reported salary is 1200. This also runs while the clause question is open, so the
    // terms are ready once it is confirmed.
    offeringContract = askingContract;
    if (npcAccepted) RefreshAskingTexts();
    offeringContract->salary = offeringContract->negotiatedSalary;
    RefreshOfferTexts();
}

// The common end for every outcome. A routine that calls it must have cleared its own handle
// first, as the countdown and reply routines do, or it would be stopped in the middle of its work.
void UICEONegotiation::SetNegotiationEnded() {
    negotiationEnded = true;
    salaryCounting = valueCounting = 0;
    hold = {};
    StopRoutine(timerRoutine_);
    StopRoutine(replyRoutine_);
    setShown(offerEffectGO, false);
    setShown(acceptButton.get(), false);
    setShown(cancelButton.get(), false);
    setShown(negCloseButton.get(), true);
    for (const auto& button :
         {upSalaryButton, downSalaryButton, upClauseButton, downClauseButton, upRoleButton,
          downRoleButton, upSeasonsButton, downSeasonsButton, sendOfferButton})
        setInteractable(button, false);
    // Close is the only button left, so a game pad needs its focus moved there.
    if (negCloseButton && input::InputEventManager::IsGamePadControlled())
        if (GameMode_GUIManager* manager = UI::Get())
            manager->SetFocus(&negCloseButton->gameObject());
    // A break-off or an opening without a gamer needs nothing more; this also keeps the lookup
    // below from using an empty gamer.
    if (!negotiationAccepted || !gamerDAO) return;
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerDAO->id.get());
    if (!contract) return;
    auto team = clubTeam();
    const int ownTeamId = team ? team->id.get() : 0;
    // A gamer under contract with another team costs a release clause. With own team 3, a gamer of
    // team 7 leads to the question, while one of team 3 or without a team doesn't. If the club has
    // no team, its id counts as 0 and every other team is foreign.
    if (contract->id_team > 0 && contract->id_team != ownTeamId) {
        // Withdrawn until the player agrees to pay, so closing before an answer reports no
        // contract.
        negotiationAccepted = false;
        AskToPayClause();
    } else if (!npcAccepted) {
        // Only after the player's own acceptance; when the gamer accepted, ShowReaction has
        // already shown a line for it.
        CeoSays("_ceo_negotation_player_button_accept" + renewingString);
    }
}

void UICEONegotiation::AskToPayClause() {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamerDAO->id.get());
    // The amount comes from the gamer's current contract with the other team, not from the clause
    // just negotiated.
    const float clause = contract ? contract->clausule : 0.0f;
    GameMode_GUIManager* manager = UI::Get();
    if (!manager) return;
    engine::Ref<UICEONegotiation> self(this);
    manager->ShowCEOAlert(
        "_ceo_alert_confirm_pay_clausule_title",
        LocaleManager::getLiteral("_ceo_alert_confirm_pay_clausule_desc",
                                  {{"money", LocaleManager::formatMoney(clause, 0)}}),
        true,
        [self](bool) {
            // The alert answers later, so the callbacks hold a reference and check it before using
            // the screen.
            if (self) self->OnClauseAnswer(true);
        },
        [self](bool) {
            if (self) self->OnClauseAnswer(false);
        });
}

// The answer decides the final outcome: yes restores the acceptance and keeps the agreed terms, no
// turns it into a break-off.
void UICEONegotiation::OnClauseAnswer(bool confirmed) {
    negotiationAccepted = confirmed;
    CeoSays(confirmed ? "_ceo_negotation_player_button_accept" + renewingString
                      : std::string("_ceo_negotation_player_button_brake"));
}

void UICEONegotiation::OnClickCloseButton() {
    // The result goes out once per negotiation, however often Close is clicked; Init allows it
    // again.
    if (reported_) return;
    reported_ = true;
    std::optional<DB::ContractInfo> contract;
    // The contract is filled only for an accepted deal, and as a copy, so later changes to
    // askingContract don't reach the event.
    if (negotiationAccepted && askingContract) contract = *askingContract;
    core::GameMode_Base* mode = core::GM::Get();
    if (core::PlayerControllerBase* player = mode ? mode->Player() : nullptr)
        player->ManageEvent(
            std::make_shared<club::SalaryNegotiationFinishedEvent>(negotiationAccepted, contract));
}

// ---------------------------------------------------------------- opening and closing

void UICEONegotiation::StopRoutine(engine::RoutineHandle& handle) {
    // A handle of 0 means that nothing runs, so stopping twice is harmless. The handle is taken by
    // reference so that the caller's member is cleared as well.
    if (handle) stopRoutine(handle);
    handle = 0;
}

void UICEONegotiation::Open() {
    UIScreenBase::Open();
    // Opening again restarts the short wait, so that only one focus routine is pending.
    StopRoutine(focusRoutine_);
    if (gameObject().activeInHierarchy()) focusRoutine_ = startRoutine(GamepadFocusRoutine());
}

// Gives the screen to the console UI after a short delay and ends quietly if there is no console
// manager.
engine::Routine UICEONegotiation::GamepadFocusRoutine() {
    co_await engine::seconds(kFocusDelaySeconds);
    focusRoutine_ = 0;
    ConsoleUIManager* console = ConsoleUIManager::Instance();
    if (!console) co_return;
    engine::Ref<UICEONegotiation> self(this);
    console->ActivateConsoleUI(&gameObject(), [self] {
        if (!self) return;
        // Switched off and then on, so that the second call starts from an inactive navigation
        // even if Init had already activated it.
        self->SetOfferPadNavigation(false);
        self->SetOfferPadNavigation(true);
    });
}

void UICEONegotiation::CloseScreen(bool raiseCloseEvent) {
    // Released only if this screen is the current console UI; otherwise closing it would take the
    // pad away from another screen.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

void UICEONegotiation::onDestroy() {
    UIScreenBase::onDestroy();
    // Repeated here because a screen can be destroyed without passing through CloseScreen. After a
    // normal close it is no longer current and nothing happens.
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
}

}  // namespace ui
