/*
 * Moves a member between the house and outside by warping him to the scene's exit anchor, when
 * there is one, and firing the same animator trigger both ways; the Entry bool set just before it
 * tells leaving from entering.
 */
#include "club/house/house_outing.h"

#include "club/house/ceo_team_member.h"
#include "club/house/member_state_helpers.h"
#include "engine/core/log.h"

namespace house {

void walkOutOfHouse(CEOTeamMember& member) {
    engine::Transform* exit = sceneExitAnchor();
    if (exit) {
        glideCameraToAnchorOf(exit);
        member.WarpTo(exit);
    } else {
        engine::Log::warning("No Scene_Exit_Pos in the scene for " + member.gameObject().name());
    }
    setAnimatorBool(member, kEntryVariable, false);
    fireAnimatorTrigger(member, kHouseEntryExitTrigger);
}

void walkIntoHouse(CEOTeamMember& member) {
    member.gameObject().setActive(true);
    playAnimatorStateSoon(member, "House_Entry");
    if (engine::Transform* exit = sceneExitAnchor()) member.WarpTo(exit);
    engine::Transform& body = member.transform();
    // Comes after the warp, so the half turn acts on the heading he has at the exit.
    body.setRotation(body.rotation() * engine::Quat::angleAxis(180, engine::Vec3(0, 1, 0)));
    setAnimatorBool(member, kEntryVariable, true);
    fireAnimatorTrigger(member, kHouseEntryExitTrigger);
}

}  // namespace house
