/*
 * Places a member for a quarrel in two steps. Entering locks him and forgets the last area and
 * anchor; the placement waits until his idle animation starts. Then he takes an anchor, the
 * animator is told which side he plays, and he is settled there.
 */
#include "club/house/tm_state_discussion.h"

#include "base/house/meeting_triggers.h"
#include "characters/action_anchors.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"

namespace house {

namespace {

GamePropDiscussionArea_CEO* discussionArea() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->GetDiscussionArea() : nullptr;
}

}  // namespace

TMState_Discussion::~TMState_Discussion() {
    unregisterAnchoredHandler();
}

void TMState_Discussion::OnEnter() {
    TMState_Base::OnEnter();
    setLocked(true);
    usedAreaBase = nullptr;
    discussionAnchor = nullptr;
    if (CEOTeamMember* member = teamMember()) {
        club::clubHousePort().DetachPCParts(*member);
        club::clubHousePort().DetachMobile(*member);
    }
    registerAnchoredHandler();
}

void TMState_Discussion::OnOwnAnimatorEvent(AnimatorEvent& e) {
    if (!isIdleStart(e)) return;
    CEOTeamMember& member = *teamMember();
    memberTaskBody().ResetAllTriggers(member);
    GamePropDiscussionArea_CEO* place = discussionArea();
    if (!place) {
        engine::Log::warning("Discussion: no discussion area in the house");
        return;
    }
    usedAreaBase = place;
    // One anchor per entry: a second idle start must not take B and lose A.
    if (!discussionAnchor) {
        // Asked before GetAnchor takes a place, so the answer describes A as he found it. The
        // first member gets true, the second false, and the same flag decides in OnExit who frees
        // A.
        isfighterA = place->getAnchorAFree();
        discussionAnchor = place->GetAnchor();
    }
    DiscussionActionAnchor* anchor = discussionAnchor.get();
    if (!anchor) return;
    setAnimatorBool(member, DiscussionActionAnchor::DISCUSSION_ANIMATOR_VARIABLE, isfighterA);
    memberTaskBody().PlayTaskAnimation(member, "TMDiscussion",
                                       static_cast<int>(DiscussionActionTrigger::MOOD_FIGHT));
    settleAt(*anchor);
    started = true;
}

void TMState_Discussion::OnExit() {
    TMState_Base::OnExit();
    if (isfighterA)
        if (GamePropDiscussionArea_CEO* place = discussionArea()) place->releaseAnchorA();
    discussionAnchor = nullptr;
    unregisterAnchoredHandler();
    if (CEOTeamMember* member = teamMember())
        memberTaskBody().Execute_DeleteInstanciatedObject(*member);
}

}  // namespace house
