#pragma once

#include <string>

#include "ui/framework/ui_alert_text.h"

namespace ui {

// The club mode's alert (screen type CEO_ALERT): separate accept and cancel callbacks and label
// keys for the captions.
class UICEOAlertText : public UIScreenBase {
  public:
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Button> acceptButton;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Ref<engine::ui::Text> acceptButtonText;
    engine::Ref<engine::ui::Text> cancelButtonText;

    UIAlertText::OnButtonPressed _callback;
    UIAlertText::OnButtonPressed _callbackCancel;
    bool hasCancelButton = true;

    void Show(const std::string& title, const std::string& message, bool hasCancelButton,
              UIAlertText::OnButtonPressed callback, const std::string& messageExtra,
              const std::string& acceptLocale, const std::string& cancelLocale,
              UIAlertText::OnButtonPressed cancelCallback);

    void OnButtonAccept();
    void OnbuttonCancel();
    // Leaves the gamepad focus stack when the alert is its current target.
    void DeactivateScreen();
    void InputDeviceChanged(input::InputDeviceChangedEvent& event);

    void Open() override;
    void FillData() override;
    void ShowData() override {}
    void onDestroy() override;
    using UIScreenBase::CloseScreen;
    void CloseScreen() override;

    bool answered() const { return answered_; }

  private:
    bool answered_ = false;
};

}  // namespace ui
