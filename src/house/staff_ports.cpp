/*
 * Finds the exit anchor for staff through the current spawner, null without one, and gives the
 * default screen answers: outline not forced, no menu options, picture ignored.
 */
#include "house/staff_ports.h"

#include <string>
#include <utility>

#include "base/ports/port_slot.h"
#include "house/game_mode_spawner_manager.h"

namespace house {

// The header declares this pure, so derived ports must still override it; they can call this body
// by its qualified name.
engine::Transform* StaffBodyPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

bool NotBuiltStaffScreenPort::IsOutlineForced(view::OutlineObject&) {
    base::notBuilt("OutlineObject.IsOutlineForced");
    return false;
}
int NotBuiltStaffScreenPort::OptionCount(view::ContextMenuBuilder&) {
    base::notBuilt("ContextMenuBuilder.OptionCount");
    return 0;
}
void NotBuiltStaffScreenPort::SetMenuPicture(view::ContextMenuBuilder&,
                                             std::shared_ptr<engine::Texture>) {
    base::notBuilt("ContextMenuBuilder.menuSprite");
}

}  // namespace house
