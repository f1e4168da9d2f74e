#include "ui/club/training/training_requests.h"

#include "core/screens/team_requests.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addTrainingRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::TeamTrainingResultRequest>([](const core::TeamTrainingResultRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) manager->ShowCEOTeamTrainingResult(r.tactic);
    });
}

}  // namespace ui
