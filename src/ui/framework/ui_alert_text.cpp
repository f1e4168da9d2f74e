/*
 * Fills, shows and answers the generic alert dialog. FillData wires the buttons, Show sets the
 * texts and stores the callback, and both button handlers meet in answer, which closes the alert
 * before it runs that callback. The purchase and preset forms change the captions first, then give
 * Show a wrapper that runs the caller's callback and puts the captions back. From Show on, the
 * alert also listens for input device changes to move the gamepad focus, until onDestroy ends
 * that.
 */
#include "ui/framework/ui_alert_text.h"

#include "base/events/event_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "engine/ui/utf8_case.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_DataManager;
using core::GameMode_EventManager;
using core::GM;
using core::LocaleManager;

namespace {

// An empty key hides the label and a later non-empty one shows it again, so a reused alert does
// not keep an old text on screen.
void showLabel(engine::ui::Text* label, const std::string& key) {
    if (!label) return;
    if (key.empty()) {
        label->gameObject().setActive(false);
        return;
    }
    // ShowPurchase and showPreset pass text they have already looked up, so this lookup receives
    // finished text as well as keys.
    label->setText(LocaleManager::getLiteral(key));
    label->gameObject().setActive(true);
}

std::string upper(const std::string& text) {
    return engine::ui::toUpperInvariant(text);
}

std::string captionOf(const engine::Ref<engine::ui::Text>& label) {
    return label ? label->text() : std::string();
}

void setCaption(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

void UIAlertText::FillData() {
    // One listener each, however often the alert opens.
    if (engine::ui::Button* accept = acceptButton.get()) {
        accept->onClick.removeAllListeners();
        accept->onClick.addListener(this, &UIAlertText::OnButtonAccept);
        // The purchase wrapper switches this button off when it is answered; filling the alert
        // again switches it back on.
        accept->setInteractable(true);
    }
    if (engine::ui::Button* cancel = cancelButton.get()) {
        cancel->onClick.removeAllListeners();
        cancel->onClick.addListener(this, &UIAlertText::OnbuttonCancel);
    }
}

void UIAlertText::Show(const std::string& title, const std::string& message, bool withCancelButton,
                       OnButtonPressed callback, const std::optional<std::string>& okText,
                       const std::optional<std::string>& noText) {
    hasCancelButton = withCancelButton;
    showLabel(titleText.get(), title);
    showLabel(messageText.get(), message);
    if (cancelButton) cancelButton->gameObject().setActive(hasCancelButton);
    // The handler ignores the event's content and asks the input manager instead, so an empty
    // event is enough to set the focus for the device in use now, without waiting for a change.
    input::InputDeviceChangedEvent now;
    InputDeviceChanged(now);
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UIAlertText::InputDeviceChanged);
    // Missing and empty keys both leave the caption alone. The purchase and preset forms rely on
    // this, since they set their captions before calling Show without keys.
    if (okText && !okText->empty())
        setCaption(acceptButtonText, upper(LocaleManager::getLiteral(*okText)));
    if (noText && !noText->empty())
        setCaption(cancelButtonText, upper(LocaleManager::getLiteral(*noText)));
    _callback = std::move(callback);
    // Clearing the flag lets a reused alert be answered once more.
    answered_ = false;
}

void UIAlertText::InputDeviceChanged(input::InputDeviceChangedEvent&) {
    // With the accept button gone there is nothing left to focus, so the alert stops listening.
    if (!acceptButton) {
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UIAlertText::InputDeviceChanged);
        return;
    }
    GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr;
    if (!manager) return;
    if (input::InputEventManager::IsGamePadControlled())
        manager->SetFocus(&acceptButton->gameObject());
    else
        manager->SetFocus(nullptr);
}

void UIAlertText::answer(bool ok) {
    // The alert stays until the end of the frame: a second press then answers nothing.
    if (answered_) return;
    answered_ = true;
    // The callback moves to a local because it may call Show on this alert, which stores a new one
    // while the old is still running. A moved-from std::function has an unspecified state, hence
    // the explicit null.
    OnButtonPressed callback = std::move(_callback);
    _callback = nullptr;
    // Nothing here records which of the two screen types the alert was opened as, so both are
    // disabled.
    if (GameMode_GUIManager* manager = UI::Get()) {
        manager->DisableGUI(GUIType::ALERT);
        manager->DisableGUI(GUIType::SUPER_ALERT);
    }
    // Runs last, so an alert that the callback opens is not closed by the calls above.
    if (callback) callback(ok);
}

void UIAlertText::OnButtonAccept() {
    answer(true);
}

void UIAlertText::OnbuttonCancel() {
    answer(false);
}

// The alert joins the console stack here and leaves it in CloseScreen or onDestroy; keep the two
// sides paired.
void UIAlertText::Open() {
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
    UIScreenBase::Open();
}

void UIAlertText::CloseScreen(bool raiseCloseEvent) {
    leaveConsoleStack(gameObject());
    UIScreenBase::CloseScreen(raiseCloseEvent);
}

// Covers an alert destroyed without being closed: the listener and the stack entry must not
// outlive the object.
void UIAlertText::onDestroy() {
    UIScreenBase::onDestroy();
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UIAlertText::InputDeviceChanged);
    leaveConsoleStack(gameObject());
}

void UIAlertText::leaveConsoleStack(engine::GameObject& alert) {
    // No manager yet means an empty stack: nothing to leave, and none is made for it.
    ConsoleUIManager* console = ConsoleUIManager::existing();
    if (console && console->IsCurrentConsoleUI(&alert)) console->DeactivateConsoleUI(&alert);
}

void UIAlertText::ShowPurchase(const std::string& itemNameLiteral, float itemCost,
                               OnButtonPressed callback) {
    GameMode_DataManager* data = GM::Get() ? GM::Get()->DataManager() : nullptr;
    // Without a data manager the money counts as 0, so any positive cost leads to the no-money
    // alert.
    float money = data ? data->GetMoney() : 0;
    // Only a cost above the money is refused: 500 against 500 goes on to the question. Nothing is
    // charged here; that is left to the callback.
    if (itemCost > money) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowAlert("_ui_alert_no_money_title", "_ui_alert_no_money_text", false,
                               nullptr);
        return;
    }
    // Read before the captions change below, as the wrapper needs the old texts.
    std::string savedAccept = captionOf(acceptButtonText);
    std::string savedCancel = captionOf(cancelButtonText);
    setCaption(acceptButtonText, upper(LocaleManager::getLiteral(
                                     "_ui_OnlineShop_PayOk",
                                     {{"itemCost", LocaleManager::formatMoney(itemCost, 0)}})));
    setCaption(cancelButtonText, upper(LocaleManager::getLiteral("_ui_OnlineShop_PayCancel")));
    // The wrapper holds a Ref and tests it again after the callback, which may have destroyed the
    // alert. The old captions come back in upper case, whatever case they had.
    auto wrapper = [self = engine::Ref<UIAlertText>(this), callback = std::move(callback),
                    savedAccept, savedCancel](bool ok) {
        // Off before the callback runs, so the accept button takes no further press while the
        // purchase is handled.
        if (self && self->acceptButton) self->acceptButton->setInteractable(false);
        if (callback) callback(ok);
        if (self) {
            setCaption(self->acceptButtonText, upper(savedAccept));
            setCaption(self->cancelButtonText, upper(savedCancel));
        }
    };
    Show(LocaleManager::getLiteral("_ui_OnlineShop_Info"),
         LocaleManager::getLiteral(itemNameLiteral), true, wrapper);
}

void UIAlertText::showPreset(const std::string& titleKey, const std::string& message,
                             const std::optional<std::string>& acceptKey,
                             const std::optional<std::string>& cancelKey, bool withCancel,
                             OnButtonPressed callback, bool upperCaseAccept) {
    // Only a caption that is given a key is saved, and the wrapper restores only what was saved.
    // ShowConfirmKickMember, for example, passes no cancel key but asks for the button, which then
    // shows its present caption.
    std::optional<std::string> savedAccept, savedCancel;
    if (acceptKey) {
        // Both branches end alike, because the wrapper upper-cases whatever was saved: "Ok" comes
        // back as "OK".
        savedAccept =
            upperCaseAccept ? captionOf(acceptButtonText) : upper(captionOf(acceptButtonText));
        std::string caption = LocaleManager::getLiteral(*acceptKey);
        setCaption(acceptButtonText, upperCaseAccept ? upper(caption) : caption);
    }
    if (cancelKey) {
        savedCancel = captionOf(cancelButtonText);
        setCaption(cancelButtonText, upper(LocaleManager::getLiteral(*cancelKey)));
    }
    // The caller's callback runs even when the alert is gone; only restoring the captions needs it
    // alive.
    auto wrapper = [self = engine::Ref<UIAlertText>(this), callback = std::move(callback),
                    savedAccept, savedCancel](bool ok) {
        if (callback) callback(ok);
        if (!self) return;
        if (savedAccept) setCaption(self->acceptButtonText, upper(*savedAccept));
        if (savedCancel) setCaption(self->cancelButtonText, upper(*savedCancel));
    };
    Show(LocaleManager::getLiteral(titleKey), message, withCancel, wrapper);
}

void UIAlertText::ShowAbandonTournament(int LPAmount, OnButtonPressed callback) {
    // An LPAmount of 50 gives "50 " followed by the translated points label.
    showPreset("_ui_abandon_tournament_title",
               std::to_string(LPAmount) + " " + LocaleManager::getLiteral("_brask_points_short"),
               "_ui_abandon_tournament", "_ui_cancel", true, std::move(callback));
}

void UIAlertText::ShowMatchPlayNow(const std::string& timeString, OnButtonPressed callback) {
    showPreset("_ui_tournament_skip_time", timeString, "_ui_accept", "_ui_cancel", true,
               std::move(callback));
}

void UIAlertText::ShowSolappingTournament(const std::string& tournamentName) {
    // A plain notice: there is no callback to run, but the wrapper still restores the accept
    // caption.
    showPreset("_ui_tournament_overlap_schedule", tournamentName, "_ui_accept", std::nullopt, false,
               nullptr);
}

void UIAlertText::ShowGamerNotAvailable(const std::string& fullText, OnButtonPressed callback) {
    showPreset("_ui_brask_gamer_not_fit_in_teams", fullText, "_ui_accept", std::nullopt, false,
               std::move(callback));
}

void UIAlertText::ShowConfirmKickMember(const std::string& memberName, OnButtonPressed callback) {
    showPreset("_ui_brask_confirm_kick_member", memberName, "_ui_accept", std::nullopt, true,
               std::move(callback));
}

void UIAlertText::ShowNotEnoughMembers(const std::string& teamName) {
    showPreset("_ui_brask_not_enough_members_in_team", teamName, "_ui_accept", std::nullopt, false,
               nullptr);
}

void UIAlertText::ShowCannotAddToMainTeam() {
    // The empty message makes Show hide the message label, leaving the title alone.
    showPreset("_ui_brask_cannot_add_to_main_team", "", "_ui_accept", std::nullopt, false, nullptr);
}

void UIAlertText::ShowDeleteTeam(const std::string& teamName, OnButtonPressed callback) {
    // The final false shows the accept caption in the case its translation has.
    showPreset("_ui_brask_confirm_delete_team", teamName, "_ui_accept", std::nullopt, true,
               std::move(callback), false);
}

void UIAlertText::ShowPresentialDayEnded() {
    showPreset("_ui_brask_presential_tournament_day_ended", "", "_ui_accept", std::nullopt, false,
               nullptr);
}

}  // namespace ui
