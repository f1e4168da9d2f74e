#pragma once

// A challenge met (ALERT_CHALLENGE): its text and the points it grants, granted on showing.

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/framework/locale_text.h"
#include "ui/framework/ui_screen_base.h"

namespace input {
class InputDeviceChangedEvent;
}  // namespace input

namespace ui {

class UIAlertChallenge : public UIScreenBase {
  public:
    engine::Ref<TextZanth> descriptionText;
    engine::Ref<TextZanth> xpText;
    engine::Ref<engine::ui::Button> acceptButton;

    void FillData() override;
    void ShowData() override {}
    // Fills the alert and grants the points, on every call.
    void Show(const std::string& message, int xpPoints);
    // The pad focuses the accept button; other devices clear the focus.
    void InputDeviceChanged(input::InputDeviceChangedEvent& event);
    void OnButtonAccept();
    void CloseScreen() override { UIScreenBase::CloseScreen(false); }
    using UIScreenBase::CloseScreen;
    void onDestroy() override;
};

}  // namespace ui
