#include "house/staff_ports.h"

#include <string>
#include <utility>

#include "house/game_mode_spawner_manager.h"
#include "house/port_slot.h"

namespace house {

engine::Transform* StaffBodyPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

bool NotBuiltStaffScreenPort::IsOutlineForced(OutlineObject&) {
    notBuilt("OutlineObject.IsOutlineForced");
    return false;
}
int NotBuiltStaffScreenPort::OptionCount(ContextMenuBuilder&) {
    notBuilt("ContextMenuBuilder.OptionCount");
    return 0;
}
void NotBuiltStaffScreenPort::SetMenuPicture(ContextMenuBuilder&,
                                             std::shared_ptr<engine::Texture>) {
    notBuilt("ContextMenuBuilder.menuSprite");
}

StaffBodyPort& staffBody() {
    return *installed<StaffBodyPort, StaffBodyPort>();
}
void installStaffBodyPort(std::shared_ptr<StaffBodyPort> port) {
    install<StaffBodyPort, StaffBodyPort>(std::move(port));
}

}  // namespace house
