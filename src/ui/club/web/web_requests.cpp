#include "ui/club/web/web_requests.h"

#include "core/screens/match_requests.h"
#include "ui/club/web/ui_ceo_web.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addWebRequests(ScreenRequestHandlers& handlers) {
    // The web straight on a league: the flow has opened it, or it opens here.
    handlers.on<core::WebLeagueRequest>([](const core::WebLeagueRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        if (!manager->IsScreenOpen(r.screen)) manager->ShowGUI(r.screen);
        if (auto* web = loadedScreen<UICEOWeb>(*manager, r.screen)) web->openLeague(r.leagueId);
    });
}

}  // namespace ui
