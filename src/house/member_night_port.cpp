/*
 * Passes the animation speed to the locomotion controller found under the member's game object;
 * without one, nothing happens and nothing is logged.
 */
#include "house/member_night_port.h"

#include "characters/pawn/pawn_locomotion_controller.h"
#include "house/ceo_team_member.h"

namespace house {

void MemberNightPort::setMemberAnimationSpeed(CEOTeamMember& member, float speed) {
    if (auto* locomotion =
            member.gameObject().getComponentInChildren<core::PawnLocomotionController>(true))
        locomotion->SetAnimatorSpeed(speed);
}

}  // namespace house
