#pragma once

// What a staff member needs of its locomotion, of the spawner, of its outline and of its context
// menu (its tooltip is the screen service's). The body port answers from the locomotion and the
// spawner itself, the screen port from the outline and the menu's builder; portraits come from
// the portrait rig.

#include <functional>
#include <memory>

#include "base/ports/port_slot.h"

namespace view {
class ContextMenuBuilder;
class OutlineObject;
}  // namespace view

namespace engine {
class Texture;
class Transform;
}  // namespace engine

namespace house {

class CEOStaffMember;
class GamePropComputer_Base;

class StaffBodyPort {
  public:
    virtual ~StaffBodyPort() = default;
    // The locomotion drops whatever it plays and stands idle at once.
    virtual void ForceIdle(CEOStaffMember& staff);
    // The computer's parts onto the character (in its two steps) and back.
    virtual void AttachPCParts(CEOStaffMember& staff, GamePropComputer_Base& computer);
    virtual void DetachPCParts(CEOStaffMember& staff);
    // The phone in the hand, and away.
    virtual void AttachMobile(CEOStaffMember& staff);
    virtual void DetachMobile(CEOStaffMember& staff);
    // The scene exit point of the scene's spawner, or none.
    virtual engine::Transform* GetExitAnchor();
};

class StaffScreenPort {
  public:
    using PortraitReady = std::function<void(std::shared_ptr<engine::Texture>)>;
    virtual ~StaffScreenPort() = default;
    // The outline is held on by the house view whatever the pointer does.
    virtual bool IsOutlineForced(view::OutlineObject& outline);
    // The number of options the builder offers now.
    virtual int OptionCount(view::ContextMenuBuilder& builder);
    // The picture becomes the menu's portrait; none hides it.
    virtual void SetMenuPicture(view::ContextMenuBuilder& builder,
                                std::shared_ptr<engine::Texture> picture);
    // The portrait of the character; `ready` may run later, or never.
    virtual void GetPhoto(CEOStaffMember& staff, PortraitReady ready);
};

// The installed port, or the built-in one; never none. None puts the built-in one back.
inline StaffBodyPort& staffBody() {
    return base::port<StaffBodyPort>();
}

}  // namespace house

namespace house {
// The installed port, or the built-in one; never none.
inline StaffScreenPort& staffScreens() {
    return base::port<StaffScreenPort>();
}
}  // namespace house
