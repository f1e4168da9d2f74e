/*
 * Passes a club alert to the screen manager of the current game mode, localising both texts on the
 * way; the labels go into the message only.
 */
#include "ui/framework/market_alerts.h"

#include "core/game_mode/game_mode_base.h"
#include "core/localization/locale_manager.h"
#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"

void ScreenMarketWorldPort::ShowCEOAlert(const std::string& titleKey, const std::string& messageKey,
                                         const core::LocaleLabels& labels) {
    GameMode_GUIManager* manager = core::GM::Get() ? core::GM::Get()->GUIManager() : nullptr;
    // Without a game mode or manager the alert is dropped, leaving just a warning with the
    // untranslated key.
    if (!manager) {
        engine::Log::warning("No screen manager for the alert " + messageKey);
        return;
    }
    manager->ShowCEOAlert(core::LocaleManager::getLiteral(titleKey),
                          core::LocaleManager::getLiteral(messageKey, labels), false, nullptr,
                          nullptr);
}
