/*
 * Registers the handlers that open the season time lapse and refresh the pre-season HUD; they
 * capture nothing and look their screen up again at each request, so no pointer to a screen is
 * kept between requests.
 */
#include "ui/club/preseason/preseason_requests.h"

#include "core/screens/dayflow_requests.h"
#include "core/screens/hud_requests.h"
#include "ui/club/preseason/ui_ceo_hud_preseason.h"
#include "ui/club/preseason/ui_ceo_time_lapse_season.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addPreseasonRequests(ScreenRequestHandlers& handlers) {
    // Takes its span before it opens; nothing while it is loaded.
    handlers.on<core::SeasonTimeLapseRequest>([](const core::SeasonTimeLapseRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager || manager->IsScreenOpen(r.screen)) return;
        auto* lapse = loadedScreen<UICEOTimeLapseSeason>(*manager, r.screen);
        if (!lapse) return;
        lapse->SetData(r.duration, r.from, r.to);
        lapse->Open();
    });
    // A refresh that finds no HUD is dropped, not queued: the HUD fills its costs itself in
    // FillData.
    handlers.on<core::PreseasonHudRefreshRequest>([](const core::PreseasonHudRefreshRequest& r) {
        if (auto* hud = loadedScreen<UICEOHUD_Pretemporada>(r.screen)) hud->Refresh();
    });
}

}  // namespace ui
