#include "ui/club/preseason/preseason_requests.h"

#include "core/screens/dayflow_requests.h"
#include "core/screens/hud_requests.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addPreseasonRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::SeasonTimeLapseRequest>([](const core::SeasonTimeLapseRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOTimeLapseSeason(r.duration, r.from, r.to);
    });
    handlers.on<core::PreseasonHudRefreshRequest>([](const core::PreseasonHudRefreshRequest& r) {
        if (auto* hud = loadedScreen<UICEOHUD_Pretemporada>(r.screen)) hud->Refresh();
    });
}

}  // namespace ui
