/*
 * Runs the credits screen, which keeps its continue button hidden until a timed wait has passed.
 * ShowData hides the button, and onEnable starts the routine that wires and shows it. Pressing it
 * disables the CEO_CREDITS GUI, and onDisable reports a closing only if Open came first.
 */
#include "ui/club/career_end/ui_ceo_credit_screen.h"

#include "base/club/ceo_events.h"
#include "base/events/event_manager.h"
#include "engine/ui/selectable.h"
#include "ui/console/console_focus.h"
#include "ui/framework/console_ui_manager.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/widget_setters.h"

namespace ui {

void UICEOCreditScreen::Open() {
    // Set ahead of the base call, so a disable during it would already count as a closing.
    opened_ = true;
    UIScreenBase::Open();
}

void UICEOCreditScreen::ShowData() {
    setShown(continueButton.get(), false);
}

void UICEOCreditScreen::onEnable() {
    UIScreenBase::onEnable();
    startRoutine(waitAndShowContinue());
    if (ConsoleUIManager* console = ConsoleUIManager::Instance()) {
        activateConsoleFocus(*console, *this);
    }
}

void UICEOCreditScreen::onDisable() {
    if (ConsoleUIManager* console = ConsoleUIManager::existing();
        console && console->IsCurrentConsoleUI(&gameObject()))
        console->DeactivateConsoleUI(&gameObject());
    // Clearing the flag afterwards keeps a second disable without a new Open from sending the
    // event again.
    if (opened_)
        core::GameMode_EventManager::TriggerEvent(
            club::CEOHUDScreenOpenedClosed(GUIType::CEO_CREDITS, false));
    opened_ = false;
    UIScreenBase::onDisable();
}

engine::Routine UICEOCreditScreen::waitAndShowContinue() {
    co_await engine::seconds(WAIT_TIME);
    // The button may have gone during the 20 second wait, so it is tested only now.
    if (!continueButton) co_return;
    continueButton->onClick.removeAllListeners();
    continueButton->onClick.addListener(this, &UICEOCreditScreen::onContinue);
    continueButton->gameObject().setActive(true);
}

void UICEOCreditScreen::GetFocus() {
    GameMode_GUIManager* manager = UI::Get();
    if (manager && continueButton) manager->SetFocus(&continueButton->gameObject());
}

void UICEOCreditScreen::FocusOut() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->ClearFocus();
}

void UICEOCreditScreen::onContinue() {
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::CEO_CREDITS);
}

}  // namespace ui
