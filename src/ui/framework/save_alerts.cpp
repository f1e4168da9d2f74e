#include "ui/framework/save_alerts.h"

#include "core/game_mode/game_mode_base.h"
#include "engine/core/log.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

using core::GM;

void showDiskFullAlert(const std::string& titleKey, const std::string& textKey) {
    GameMode_GUIManager* manager = GM::Get() ? GM::Get()->GUIManager() : nullptr;
    if (!manager) {
        engine::Log::warning("No screen manager for the alert " + titleKey);
        return;
    }
    manager->ShowAlert(titleKey, textKey, false, nullptr);
}

}  // namespace ui
