/*
 * Answers each call by asking the current spawner, the outline or the menu builder it is given,
 * and keeps nothing between calls. Without a current spawner there is no exit anchor, so callers
 * have to accept null.
 */
#include "club/house/staff_ports.h"

#include <string>
#include <utility>

#include "base/ports/port_slot.h"
#include "base/view/context_menu_builder.h"
#include "base/view/outline_object.h"
#include "club/house/game_mode_spawner_manager.h"
#include "engine/ui/graphic.h"

namespace house {

engine::Transform* StaffBodyPort::GetExitAnchor() {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    return spawner ? spawner->GetExitAnchor() : nullptr;
}

bool StaffScreenPort::IsOutlineForced(view::OutlineObject& outline) {
    return outline.IsOutlineForced();
}

int StaffScreenPort::OptionCount(view::ContextMenuBuilder& builder) {
    return builder.OptionCount();
}

void StaffScreenPort::SetMenuPicture(view::ContextMenuBuilder& builder,
                                     std::shared_ptr<engine::Texture> picture) {
    if (!picture) {
        builder.menuSprite = nullptr;
        return;
    }
    // A new sprite is made for each picture, so one set earlier is replaced and not altered.
    auto sprite = std::make_shared<engine::ui::Sprite>();
    sprite->name = "Staff Portrait";
    sprite->texture = std::move(picture);
    builder.menuSprite = std::move(sprite);
}

}  // namespace house
