#pragma once

// What a staff member needs of its locomotion, of the spawner and of the screens. Each NotBuilt
// operation logs "NOT BUILT: <Class.Operation>" and gives the neutral value; the portraits come
// from the portrait rig.

#include <functional>
#include <memory>

#include "engine/core/math.h"

class ContextMenuBuilder;
class OutlineObject;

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
    virtual void ForceIdle(CEOStaffMember& staff) = 0;
    // The computer's parts onto the character (in its two steps) and back.
    virtual void AttachPCParts(CEOStaffMember& staff, GamePropComputer_Base& computer) = 0;
    virtual void DetachPCParts(CEOStaffMember& staff) = 0;
    // The phone in the hand, and away.
    virtual void AttachMobile(CEOStaffMember& staff) = 0;
    virtual void DetachMobile(CEOStaffMember& staff) = 0;
    // The spawner's scene exit point, or none.
    virtual engine::Transform* GetExitAnchor() = 0;
};

class StaffScreenPort {
  public:
    using PortraitReady = std::function<void(std::shared_ptr<engine::Texture>)>;
    virtual ~StaffScreenPort() = default;
    // The outline is held on by the house view whatever the pointer does.
    virtual bool IsOutlineForced(OutlineObject& outline) = 0;
    // The staff tooltip CEO_CONTEXTUAL_STAFF_INFO at the pointer; closing it.
    virtual void ShowCEOContextualStaffInfo(CEOStaffMember& staff, engine::Vec3 pointer) = 0;
    virtual void HideCEOContextualStaffInfo() = 0;
    // The number of options the builder offers now.
    virtual int OptionCount(ContextMenuBuilder& builder) = 0;
    virtual void SetMenuPicture(ContextMenuBuilder& builder,
                                std::shared_ptr<engine::Texture> picture) = 0;
    // The portrait of the character; `ready` may run later, or never.
    virtual void GetPhoto(CEOStaffMember& staff, PortraitReady ready);
};

class NotBuiltStaffBodyPort : public StaffBodyPort {
  public:
    void ForceIdle(CEOStaffMember& staff) override;
    void AttachPCParts(CEOStaffMember& staff, GamePropComputer_Base& computer) override;
    void DetachPCParts(CEOStaffMember& staff) override;
    void AttachMobile(CEOStaffMember& staff) override;
    void DetachMobile(CEOStaffMember& staff) override;
    engine::Transform* GetExitAnchor() override;
};

class NotBuiltStaffScreenPort : public StaffScreenPort {
  public:
    bool IsOutlineForced(OutlineObject& outline) override;
    void ShowCEOContextualStaffInfo(CEOStaffMember& staff, engine::Vec3 pointer) override;
    void HideCEOContextualStaffInfo() override;
    int OptionCount(ContextMenuBuilder& builder) override;
    void SetMenuPicture(ContextMenuBuilder& builder,
                        std::shared_ptr<engine::Texture> picture) override;
};

// The installed ports, or the NotBuilt ones; never none.
StaffBodyPort& staffBody();
StaffScreenPort& staffScreens();
// None puts the NotBuilt implementation back.
void installStaffBodyPort(std::shared_ptr<StaffBodyPort> port);
void installStaffScreenPort(std::shared_ptr<StaffScreenPort> port);

}  // namespace house
