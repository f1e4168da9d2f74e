#include "ui/club/rival/rival_team_requests.h"

#include <string>

#include "core/screens/match_requests.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// The type is not stackable, so the stack id finds the one loaded screen whatever team it
// shows; it is refilled, reopened and raised like a stacked copy, and closes as a plain screen.
void showStackedRivalTeam(GameMode_GUIManager& manager, int teamId) {
    DB::Ckyn_team_dataPtr team = DB::DAO::kyn_team_data->getByid(teamId);
    if (!team) return;
    const std::string stackId = GameMode_GUIManager::GetStackableScreenId(
        GUIType::CEO_NPC_TEAM, std::to_string(team->id.get()));
    CanvasLoader* loader = manager.GetGUI(GUIType::CEO_NPC_TEAM, stackId);
    auto* screen = dynamic_cast<UICEORivalTeam*>(loader ? loader->screen.get() : nullptr);
    if (!screen) return;
    screen->SetStackableID(stackId);
    screen->Init(team, false);
    manager.ShowStackableGUI(loader);
}

}  // namespace

void addRivalTeamRequests(ScreenRequestHandlers& handlers) {
    // The screen takes its team, and whether closing ends the flow, before it opens.
    handlers.on<core::RivalTeamRequest>([](const core::RivalTeamRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        if (auto* rival = loadedScreen<UICEORivalTeam>(*manager, r.screen))
            rival->Init(DB::DAO::kyn_team_data->getByid(r.teamId), r.stopTask);
        manager->ShowGUI(r.screen);
    });
    handlers.on<core::StackedRivalTeamRequest>([](const core::StackedRivalTeamRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get()) showStackedRivalTeam(*manager, r.teamId);
    });
}

}  // namespace ui
