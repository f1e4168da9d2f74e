/*
 * Starts a timed routine when the notice opens and disables the notice through the GUI manager
 * afterwards.
 */
#include "ui/framework/ui_auto_save.h"

#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void UIAutoSave::AfterOpen() {
    startRoutine(hideLater());
}

engine::Routine UIAutoSave::hideLater() {
    co_await engine::seconds(show_time);
    if (GameMode_GUIManager* manager = UI::Get()) manager->DisableGUI(GUIType::AUTO_SAVE);
}

}  // namespace ui
