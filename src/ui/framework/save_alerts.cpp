/*
 * Forwards save and load alerts to the current game mode's screen manager, handing over the keys
 * as they come. Each alert asks managerFor() first and does nothing more when it returns null.
 */
#include "ui/framework/save_alerts.h"

#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GM;

namespace {

// Null when there is no game mode or it has no manager; the alert is then only logged by its title
// key.
GameMode_GUIManager* managerFor(const std::string& titleKey) {
    GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr;
    if (!manager) engine::Log::warning("No screen manager for the alert " + titleKey);
    return manager;
}

}  // namespace

void showDiskFullAlert(const std::string& titleKey, const std::string& textKey) {
    if (GameMode_GUIManager* manager = managerFor(titleKey))
        manager->ShowAlert(titleKey, textKey, false, nullptr);
}

void showLoadRefused(const std::string& titleKey, const std::string& textKey) {
    if (GameMode_GUIManager* manager = managerFor(titleKey))
        manager->ShowAlert(titleKey, textKey, false, nullptr);
}

void offerBackup(const std::string& titleKey, const std::string& textKey,
                 const std::string& acceptKey, const std::string& cancelKey,
                 std::function<void()> onAccept) {
    if (GameMode_GUIManager* manager = managerFor(titleKey))
        manager->ShowSuperAlert(titleKey, textKey, true, acceptKey, cancelKey,
                                [onAccept = std::move(onAccept)](bool ok) {
                                    // Cancelling, or an empty callback, ends here without effect.
                                    // The lambda owns onAccept, so it can run after offerBackup()
                                    // has returned.
                                    if (ok && onAccept) onAccept();
                                });
}

}  // namespace ui
