#include "ui/club/context_menu/context_menu_requests.h"

#include "base/view/context_menu_builder.h"
#include "core/screens/house_requests.h"
#include "ui/framework/game_mode_gui_manager.h"

namespace ui {

void addContextMenuRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::ContextMenuRequest>([](const core::ContextMenuRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (manager && r.builder)
            manager->ShowContextualMenu(*r.builder, r.prop, r.pointer, r.npcId);
    });
}

}  // namespace ui
