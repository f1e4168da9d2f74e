/*
 * Reaches the open match information screen through the GUI manager and has it refill itself,
 * passing null in place of a match.
 */
#include "ui/club/match/info/info_match_port.h"

#include "base/ui/gui_type.h"
#include "ui/club/match/info/info_match.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void InfoMatchScreen::showNextLeagueMatch() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* canvas = manager ? manager->GetGUI(GUIType::CEO_INFO_MATCH) : nullptr;
    // Another kind of screen on this canvas casts to null and is left alone.
    auto* screen = canvas ? dynamic_cast<UICEOInfoMatch*>(canvas->screen.get()) : nullptr;
    if (screen) screen->SetMatchData(nullptr);
}

}  // namespace ui
