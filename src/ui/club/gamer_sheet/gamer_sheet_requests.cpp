#include "ui/club/gamer_sheet/gamer_sheet_requests.h"

#include "core/screens/gamer_requests.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addGamerSheetRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::GamerSheetRequest>([](const core::GamerSheetRequest& r) {
        if (GameMode_GUIManager* manager = UI::Get())
            manager->ShowCEOPlayerInfoFullScreen(r.gamerId);
    });
}

}  // namespace ui
