#include "ui/frontend/creator/creator_requests.h"

#include "core/game_mode/game_mode_base.h"
#include "core/screens/house_requests.h"
#include "ui/framework/canvas_loader.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/framework/ui_screen_base.h"

namespace ui {

void addCreatorRequests(ScreenRequestHandlers& handlers) {
    // Fills the loaded editor again; loads nothing.
    handlers.on<core::LooksEditorRefreshRequest>([](const core::LooksEditorRefreshRequest& r) {
        core::GameMode_Base* mode = core::GameMode_Base::Get();
        GameMode_GUIManager* manager = mode ? mode->GUIManager() : nullptr;
        if (!manager) return;
        auto loaded = manager->LoadedScreens().find(r.screen);
        if (loaded != manager->LoadedScreens().end() && loaded->second && loaded->second->screen)
            loaded->second->screen->FillData();
    });
}

}  // namespace ui
