#include "ui/club/gamer_sheet/gamer_sheet_requests.h"

#include "core/screens/gamer_requests.h"
#include "data/catalogs/gamer_data.h"
#include "data/hub/dao.h"
#include "ui/club/gamer_sheet/ui_ceo_player_info_fullscreen.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addGamerSheetRequests(ScreenRequestHandlers& handlers) {
    // Filled with the gamer before it opens, again when it is open; nothing for no such gamer.
    handlers.on<core::GamerSheetRequest>([](const core::GamerSheetRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        DB::CGamer_Data_CeoPtr gamer = DB::DAO::Gamer_Data_Ceo->getByid(r.gamerId);
        if (!gamer) return;
        auto* sheet = loadedScreen<UICEOPlayerInfoFullScreen>(*manager, r.screen);
        if (!sheet) return;
        sheet->SetData(gamer);
        sheet->Open();
    });
}

}  // namespace ui
