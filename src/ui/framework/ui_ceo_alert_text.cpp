/*
 * Runs the club alert, a dialog with separate callbacks for accept and cancel. FillData wires the
 * buttons and Show sets the texts and stores both callbacks; the first button pressed clears them,
 * disables the screen and then runs its own. Opening the alert or changing the input device puts
 * the gamepad focus on the accept button, if need be at the end of the frame. The callback type
 * and the step that leaves the console stack come from UIAlertText.
 */
#include "ui/framework/ui_ceo_alert_text.h"

#include "base/events/event_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "input/input_events.h"
#include "input/input_manager.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GameMode_EventManager;
using core::GM;
using core::LocaleManager;

namespace {

// The whole parent chain counts: an enabled button under an inactive parent is refused.
bool canTakeFocus(const engine::ui::Button* button) {
    return button && button->enabled() && button->gameObject().activeInHierarchy();
}

}  // namespace

void UICEOAlertText::FillData() {
    if (engine::ui::Button* accept = acceptButton.get()) {
        accept->onClick.removeAllListeners();
        accept->onClick.addListener(this, &UICEOAlertText::OnButtonAccept);
        accept->setInteractable(true);
    }
    if (engine::ui::Button* cancel = cancelButton.get()) {
        cancel->onClick.removeAllListeners();
        cancel->onClick.addListener(this, &UICEOAlertText::OnbuttonCancel);
    }
}

void UICEOAlertText::Open() {
    // The base opens first because the focus check that follows asks whether the button is active
    // in the hierarchy.
    UIScreenBase::Open();
    input::InputDeviceChangedEvent now;
    InputDeviceChanged(now);
    if (ConsoleUIManager* console = ConsoleUIManager::Instance())
        console->ActivateConsoleUI(&gameObject());
}

void UICEOAlertText::DeactivateScreen() {
    UIAlertText::leaveConsoleStack(gameObject());
}

void UICEOAlertText::CloseScreen() {
    DeactivateScreen();
    UIScreenBase::CloseScreen(false);
}

// Empty texts hide their labels, and a non-empty messageExtra becomes the single argument of the
// message. Captions keep the case of their translation and are not put back after the answer, so
// one set here stays until a later Show replaces it.
void UICEOAlertText::Show(const std::string& title, const std::string& message,
                          bool withCancelButton, UIAlertText::OnButtonPressed callback,
                          const std::string& messageExtra, const std::string& acceptLocale,
                          const std::string& cancelLocale,
                          UIAlertText::OnButtonPressed cancelCallback) {
    hasCancelButton = withCancelButton;
    if (engine::ui::Text* label = titleText.get()) {
        label->gameObject().setActive(!title.empty());
        if (!title.empty()) label->setText(LocaleManager::getLiteral(title));
    }
    if (engine::ui::Text* label = messageText.get()) {
        label->gameObject().setActive(!message.empty());
        if (!message.empty())
            label->setText(messageExtra.empty()
                               ? LocaleManager::getLiteral(message)
                               : LocaleManager::getLiteralList(message, {messageExtra}));
    }
    if (!acceptLocale.empty() && acceptButtonText)
        acceptButtonText->setText(LocaleManager::getLiteral(acceptLocale));
    if (!cancelLocale.empty() && cancelButtonText)
        cancelButtonText->setText(LocaleManager::getLiteral(cancelLocale));
    if (cancelButton) cancelButton->gameObject().setActive(hasCancelButton);
    GameMode_EventManager::AddListener<input::InputDeviceChangedEvent>(
        this, &UICEOAlertText::InputDeviceChanged);
    _callback = std::move(callback);
    _callbackCancel = std::move(cancelCallback);
    answered_ = false;
}

void UICEOAlertText::InputDeviceChanged(input::InputDeviceChangedEvent&) {
    // There is no return here: without a gamepad the focus is still cleared below, and only then
    // does the missing button end the method.
    if (!acceptButton)
        GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
            this, &UICEOAlertText::InputDeviceChanged);
    GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr;
    if (!manager) return;
    if (!input::InputEventManager::IsGamePadControlled()) {
        manager->ClearFocus();
        return;
    }
    if (!acceptButton) return;
    if (canTakeFocus(acceptButton.get())) {
        manager->SetFocus(&acceptButton->gameObject());
        return;
    }
    // An inactive object starts no routine; Open or the next device change tries again.
    if (!gameObject().activeInHierarchy()) return;
    // The Ref is a parameter, not a capture: a coroutine copies its parameters into its frame,
    // while captures would die with this temporary lambda at the end of the statement. After the
    // wait the alert, the button and the manager are checked afresh, as each may have gone.
    startRoutine([](engine::Ref<UICEOAlertText> self) -> engine::Routine {
        co_await engine::endOfFrame();
        if (!self || !canTakeFocus(self->acceptButton.get())) co_return;
        if (GameMode_GUIManager* later = GM::Get() ? GM::Get()->GUIManager() : nullptr)
            later->SetFocus(&self->acceptButton->gameObject());
    }(engine::Ref<UICEOAlertText>(this)));
}

// Both callbacks are cleared before the chosen one runs, so it can call Show on this alert without
// its new callbacks being wiped afterwards.
void UICEOAlertText::OnButtonAccept() {
    if (answered_) return;
    answered_ = true;
    UIAlertText::OnButtonPressed callback = std::move(_callback);
    _callback = nullptr;
    _callbackCancel = nullptr;
    DeactivateScreen();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_ALERT);
    if (callback) callback(true);
}

// The cancel callback also receives true: the answer lies in which callback runs, not in its
// argument. With no cancel callback the alert just closes.
void UICEOAlertText::OnbuttonCancel() {
    if (answered_) return;
    answered_ = true;
    UIAlertText::OnButtonPressed callback = std::move(_callbackCancel);
    _callback = nullptr;
    _callbackCancel = nullptr;
    DeactivateScreen();
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_ALERT);
    // The club alert answers a cancel only through its cancel callback.
    if (callback) callback(true);
}

// Show added this listener, and it must not outlive the object it points to.
void UICEOAlertText::onDestroy() {
    UIScreenBase::onDestroy();
    GameMode_EventManager::RemoveListener<input::InputDeviceChangedEvent>(
        this, &UICEOAlertText::InputDeviceChanged);
}

}  // namespace ui
