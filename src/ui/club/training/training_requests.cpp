#include "ui/club/training/training_requests.h"

#include "core/screens/team_requests.h"
#include "ui/club/training/team_training_result.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addTrainingRequests(ScreenRequestHandlers& handlers) {
    // The result takes its tactic before it opens; nothing while it is loaded.
    handlers.on<core::TeamTrainingResultRequest>([](const core::TeamTrainingResultRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager || manager->IsScreenOpen(r.screen)) return;
        UIScreenBase* screen = loadedScreen<UIScreenBase>(*manager, r.screen);
        if (!screen) return;
        if (auto* result = dynamic_cast<UICEOTeamTrainingResult*>(screen))
            result->SetTacticData(r.tactic);
        screen->Open();
    });
}

}  // namespace ui
