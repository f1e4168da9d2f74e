/*
 * Picks the cheat screen for a game type and passes open, close and state requests on to the
 * screen service, keeping no state of its own.
 */
#include "debug/cheats/cheat_screens.h"

#include "base/ui/gui_type.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/screens/screen_service.h"

namespace debug {

ui::GUIType cheatScreenFor(core::GameType type) {
    switch (type) {
        case core::GameType::CEO_MODE:
        case core::GameType::PRO_MODE:
            return ui::GUIType::CHEATS_CEO;
        case core::GameType::CEO_MATCH:
            return ui::GUIType::CEO_MATCH_CHEATS;
        default:
            return ui::GUIType::CHEATS;
    }
}

// Reads the game type on each call, so the answer can differ between opening and closing if the
// mode changes in between.
ui::GUIType currentCheatScreen() {
    return cheatScreenFor(core::GameMode_DataManager::getGameType());
}

void openScreen(ui::GUIType screen) {
    // A screen that is already open is not opened a second time.
    if (!core::screens().isOpen(screen)) core::screens().open(screen);
}

void closeScreen(ui::GUIType screen) {
    core::screens().close(screen);
}

void showScreen(ui::GUIType screen, bool show) {
    if (show)
        openScreen(screen);
    else
        closeScreen(screen);
}

bool screenOpen(ui::GUIType screen) {
    return core::screens().isOpen(screen);
}

}  // namespace debug
