/*
 * Turns a ContextMenuRequest into an open menu: the handler finds the GUI manager, and
 * showContextMenu prepares the builder, hands it to the loaded screen and opens it. SetData must
 * come before Open, which reads the builder and the position stored there.
 */
#include "ui/club/context_menu/context_menu_requests.h"

#include "base/view/context_menu_builder.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/world_info_game_mode.h"
#include "core/screens/house_requests.h"
#include "ui/club/context_menu/ui_context_menu.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

namespace {

// The scene's blocked options leave the builder, and a visitor above 0 becomes its NPC, before
// the menu reads it.
void showContextMenu(GameMode_GUIManager& manager, view::ContextMenuBuilder& builder,
                     engine::Transform* prop, engine::Vec3 pointer, int npcId) {
    // Without a mode or a world the list of blocked options is null.
    core::GameMode_Base* mode = core::GM::Get();
    core::World_Info_GameMode* world = mode ? mode->worldInfoParent : nullptr;
    builder.RemoveBlockedOptionTypes(world ? world->GetContextualMenuBlockedOptions() : nullptr);
    // An npcId of 0 or less leaves the builder's own id alone.
    if (npcId > 0) builder.idNpc = npcId;
    auto* menu = loadedScreen<UIContextMenu>(manager, GUIType::CONTEXTUAL);
    if (!menu) return;
    menu->SetData(builder, prop, pointer, npcId);
    menu->Open();
}

}  // namespace

// A request without a builder, or one made while there is no GUI manager, is ignored.
void addContextMenuRequests(ScreenRequestHandlers& handlers) {
    handlers.on<core::ContextMenuRequest>([](const core::ContextMenuRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (manager && r.builder) showContextMenu(*manager, *r.builder, r.prop, r.pointer, r.npcId);
    });
}

}  // namespace ui
