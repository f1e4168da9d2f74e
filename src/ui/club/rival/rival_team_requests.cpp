#include "ui/club/rival/rival_team_requests.h"

#include "core/screens/match_requests.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "ui/club/rival/ui_ceo_rival_team.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addRivalTeamRequests(ScreenRequestHandlers& handlers) {
    // The screen takes its team, and whether closing ends the flow, before it opens.
    handlers.on<core::RivalTeamRequest>([](const core::RivalTeamRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        if (auto* rival = loadedScreen<UICEORivalTeam>(*manager, r.screen))
            rival->Init(DB::DAO::kyn_team_data->getByid(r.teamId), r.stopTask);
        manager->ShowGUI(r.screen);
    });
}

}  // namespace ui
