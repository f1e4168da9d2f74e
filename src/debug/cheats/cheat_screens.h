#pragma once

// The cheat screens the component and the cheat bar open: the cheat screen by game type and the
// overlays.

#include "base/game_type.h"
#include "base/ui/gui_type_fwd.h"

namespace debug {

// CHEATS_CEO for the club modes, CEO_MATCH_CHEATS for the standalone match, else CHEATS.
ui::GUIType cheatScreenFor(core::GameType type);
// The cheat screen of the current game type.
ui::GUIType currentCheatScreen();

void openScreen(ui::GUIType screen);
void closeScreen(ui::GUIType screen);
// Opens the screen when `show`, else closes it.
void showScreen(ui::GUIType screen, bool show);
bool screenOpen(ui::GUIType screen);

}  // namespace debug
