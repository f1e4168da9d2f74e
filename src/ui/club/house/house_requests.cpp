#include "core/screens/house_requests.h"

#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "ui/club/house/house_requests.h"
#include "ui/club/house/ui_ceo_move_house.h"
#include "ui/framework/loaded_screen.h"

namespace ui {

void addHouseRequests(ScreenRequestHandlers& handlers) {
    // The break alert, opened when the flow has not yet, and filled with the broken structure.
    handlers.on<core::StructureBreakRequest>([](const core::StructureBreakRequest& r) {
        GameMode_GUIManager* manager = UI::Get();
        if (!manager) return;
        if (!manager->IsScreenOpen(r.screen)) manager->ShowGUI(r.screen);
        if (auto* alert = loadedScreen<UICEOStructureBreak>(*manager, r.screen))
            alert->Init(DB::DAO::Ceo_List_Structures->getByid(r.structureId));
    });
}

}  // namespace ui
