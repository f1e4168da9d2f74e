#include "ui/club/team/team_requests.h"

#include "core/screens/team_requests.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addTeamRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::HireStaffRequest>([](const core::HireStaffRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowCEOHireStaffGUI(r.staffType);
    });
}

}  // namespace ui
