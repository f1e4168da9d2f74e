/*
 * Registers the handler that turns a core alert request into a club alert on screen. The screen
 * manager is looked up when a request arrives, not when the handler is registered, so registration
 * may come before a game mode exists.
 */
#include "ui/framework/alert_requests.h"

#include <string>

#include "core/localization/locale_manager.h"
#include "core/screens/alert_requests.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addAlertRequests(ScreenRequestHandlers& handlers) {
    // No cancel answer: an alert with a cancel button is left through its accept button.
    handlers.on<core::AlertRequest>([](const core::AlertRequest& alert) {
        GameMode_GUIManager* manager = UI::Get();
        // Without a manager the request is dropped and its answer is not called.
        if (!manager) return;
        if (alert.labels.empty())
            manager->ShowCEOAlert(alert.title, alert.description, alert.hasCancel, alert.answer,
                                  std::string(), std::string(), std::string());
        else
            manager->ShowCEOAlert(core::LocaleManager::getLiteral(alert.title),
                                  core::LocaleManager::getLiteral(alert.description, alert.labels),
                                  alert.hasCancel, alert.answer, nullptr);
    });
}

}  // namespace ui
