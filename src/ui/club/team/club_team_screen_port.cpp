/*
 * Switches the club screen to its staff tab by turning on that tab's toggle, and does nothing when
 * the manager, loader, screen or toggle is missing.
 */
#include "ui/club/team/club_team_screen_port.h"

#include "engine/ui/toggle.h"
#include "ui/club/team/ui_ceo_team.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void ClubTeamScreen::ShowStaffTab() {
    GameMode_GUIManager* manager = UI::Get();
    CanvasLoader* loader = manager ? manager->GetGUI(GUIType::CEO_TEAM, "") : nullptr;
    auto* screen = dynamic_cast<UICEOTeam*>(loader ? loader->screen.get() : nullptr);
    if (screen && screen->staffButton) screen->staffButton->setIsOn(true);
}

}  // namespace ui
