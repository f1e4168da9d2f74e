#include "house/staff_ports.h"

#include <string>
#include <utility>

#include "house/port_slot.h"

namespace house {

void NotBuiltStaffBodyPort::ForceIdle(CEOStaffMember&) {
    notBuilt("NPCLocomotionController.ForceIdle");
}
void NotBuiltStaffBodyPort::AttachPCParts(CEOStaffMember&, GamePropComputer_Base&) {
    notBuilt("NPCLocomotionController.AttachPCParts");
}
void NotBuiltStaffBodyPort::DetachPCParts(CEOStaffMember&) {
    notBuilt("NPCLocomotionController.DetachPCParts");
}
void NotBuiltStaffBodyPort::AttachMobile(CEOStaffMember&) {
    notBuilt("NPCLocomotionController.AttachMobile");
}
void NotBuiltStaffBodyPort::DetachMobile(CEOStaffMember&) {
    notBuilt("NPCLocomotionController.DetachMobile");
}
engine::Transform* NotBuiltStaffBodyPort::GetExitAnchor() {
    notBuilt("GameMode_SpawnerManager.GetExitAnchor");
    return nullptr;
}

bool NotBuiltStaffScreenPort::IsOutlineForced(OutlineObject&) {
    notBuilt("OutlineObject.IsOutlineForced");
    return false;
}
void NotBuiltStaffScreenPort::ShowCEOContextualStaffInfo(CEOStaffMember&, engine::Vec3) {
    notBuilt("GameMode_GUIManager.ShowCEOContextualStaffInfo");
}
void NotBuiltStaffScreenPort::HideCEOContextualStaffInfo() {
    notBuilt("GameMode_GUIManager.DisableScreen CEO_CONTEXTUAL_STAFF_INFO");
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
    return *installed<StaffBodyPort, NotBuiltStaffBodyPort>();
}
StaffScreenPort& staffScreens() {
    return *installed<StaffScreenPort, NotBuiltStaffScreenPort>();
}
void installStaffBodyPort(std::shared_ptr<StaffBodyPort> port) {
    install<StaffBodyPort, NotBuiltStaffBodyPort>(std::move(port));
}
void installStaffScreenPort(std::shared_ptr<StaffScreenPort> port) {
    install<StaffScreenPort, NotBuiltStaffScreenPort>(std::move(port));
}

}  // namespace house
