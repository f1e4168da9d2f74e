#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

// The generic alert and confirmation dialog (screen type ALERT): a title, a message and an
// accept and an optional cancel button, answered through one callback.
class UIAlertText : public UIScreenBase {
  public:
    // The answer: true for accept.
    using OnButtonPressed = std::function<void(bool ok)>;

    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> acceptButton;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Ref<engine::ui::Text> acceptButtonText;
    engine::Ref<engine::ui::Text> cancelButtonText;

    OnButtonPressed _callback;
    bool hasCancelButton = true;

    // `okText` and `noText` are label keys for the captions; none keeps the captions shown.
    void Show(const std::string& title, const std::string& message, bool hasCancelButton,
              OnButtonPressed callback, const std::optional<std::string>& okText = std::nullopt,
              const std::optional<std::string>& noText = std::nullopt);
    // Asks to pay `itemCost`; the player who cannot afford it sees the no-money alert instead
    // and `callback` is never called.
    void ShowPurchase(const std::string& itemNameLiteral, float itemCost, OnButtonPressed callback);

    void ShowAbandonTournament(int LPAmount, OnButtonPressed callback);
    void ShowMatchPlayNow(const std::string& timeString, OnButtonPressed callback);
    void ShowSolappingTournament(const std::string& tournamentName);
    void ShowGamerNotAvailable(const std::string& fullText, OnButtonPressed callback);
    void ShowConfirmKickMember(const std::string& memberName, OnButtonPressed callback);
    void ShowNotEnoughMembers(const std::string& teamName);
    void ShowCannotAddToMainTeam();
    void ShowDeleteTeam(const std::string& teamName, OnButtonPressed callback);
    void ShowPresentialDayEnded();

    void OnButtonAccept();
    void OnbuttonCancel();
    void InputDeviceChanged(input::InputDeviceChangedEvent& event);

    // The alert is the gamepad focus target from its opening until it is closed or destroyed.
    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void onDestroy() override;
    // A close from the alert's own close button hands no close event to the player controller.
    void CloseScreen() override { CloseScreen(false); }
    void CloseScreen(bool raiseCloseEvent) override;

    // Whether the alert has answered since its last Show (a second answer is ignored).
    bool answered() const { return answered_; }
    // Removes the alert from the gamepad focus stack when it is the current target.
    static void leaveConsoleStack(engine::GameObject& alert);

  private:
    void answer(bool ok);
    // A preset form: the title key, the message, the captions it changes (keys), the cancel
    // setting; the captions it changed are put back once it is answered.
    void showPreset(const std::string& titleKey, const std::string& message,
                    const std::optional<std::string>& acceptKey,
                    const std::optional<std::string>& cancelKey, bool withCancel,
                    OnButtonPressed callback, bool upperCaseAccept = true);

    bool answered_ = false;
};

}  // namespace ui
