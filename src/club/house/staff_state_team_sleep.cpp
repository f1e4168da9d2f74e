/*
 * Defers the night's move until the owner's idle animation begins, then warps the staff member to
 * its point and triggers either the CEO's sleep or the walk out. The end of the walk out hides the
 * character. The point is remembered in place, which OnExit uses to play the return, so it has to
 * be set before the state is left for a return to be seen.
 */
#include "club/house/staff_state_team_sleep.h"

#include "club/game_mode_ceo.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/member_task_ports.h"
#include "club/house/staff_animator_controllers.h"
#include "club/house/task_areas.h"
#include "engine/core/log.h"

namespace house {

using club::CEOStaffType;

bool SMState_TeamSleep::isCEO() const {
    CEOStaffMember* staff = staffMember();
    return staff && staff->staffType == CEOStaffType::CEO;
}

void SMState_TeamSleep::OnEnter() {
    setLocked(true);
    hasArrived = false;
    // With no place remembered, leaving before the idle animation plays no walk back in.
    place.reset();
    listenToAnimator();
}

void SMState_TeamSleep::OnEnterDirect() {
    SMState_Base::OnEnterDirect();
    place.reset();
    listenToAnimator();
}

// The point is the bed for the CEO and the way out for the others. It is null without an owner, a
// mode or a bedroom, and for a staff type not listed.
engine::Transform* SMState_TeamSleep::bedroomSeat() const {
    CEOStaffMember* staff = staffMember();
    club::GameMode_CEO* mode = core::GMCEO::Get();
    CEOTaskGroup_NightSleep* bedroom = mode ? mode->GetSleepArea() : nullptr;
    if (!staff || !bedroom) return nullptr;
    switch (staff->staffType) {
        case CEOStaffType::CEO:
            return bedroom->GetSeatCEO();
        case CEOStaffType::Marketing:
            return bedroom->GetSeatMarketing();
        case CEOStaffType::Shrink:
            return bedroom->GetSeatPsicologist();
        case CEOStaffType::Coach:
            return bedroom->GetSeatCoach();
        default:
            return nullptr;
    }
}

void SMState_TeamSleep::OnOwnAnimatorEvent(AnimatorEvent& e) {
    using Kind = AnimatorEvent::AnimatorEventType;
    CEOStaffMember* staff = staffMember();
    if (!staff) return;
    if (is(e, Kind::ENTER, AnimationListenerType::AnimationListenerIdle)) {
        // Old triggers are cleared before the new one is set; clearing them later would wipe that
        // one too.
        resetAllTriggers();
        engine::Transform* seat = bedroomSeat();
        place = seat ? &seat->gameObject() : nullptr;
        if (seat) {
            // Placed first: the animator takes the trigger at once.
            staff->WarpTo(seat);
            if (isCEO()) {
                setTrigger(kCeoSleepTrigger);
            } else {
                setVariable(kHouseEntryVariable, false);
                setTrigger(kHouseEntryExitTrigger);
            }
            memberTaskBody().SetCEOBreaks(*staff, kBreakSeconds, kBreakVariation);
        } else {
            engine::Log::error("NO BED or EXIT for " + enumName(staff->staffType));
        }
        // Set even when no point was found, so the state counts as started although nobody was
        // moved.
        started = true;
    } else if (is(e, Kind::EXIT, AnimationListenerType::AnimationListenerFinishExit) && !isCEO()) {
        setRootActive(false);
    }
}

void SMState_TeamSleep::ManageEvent(const core::BaseEventPtr& e) {
    SMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) StopTeamTask();
}

void SMState_TeamSleep::OnExit() {
    SMState_Base::OnExit();
    stopListeningToAnimator();
    // The CEO was neither hidden nor sent out, so the shared cleanup is enough.
    if (isCEO()) return;
    setRootActive(true);
    // The walk out left the character facing away from the house, so it is placed at the same
    // point and turned round before it comes in.
    if (engine::GameObject* point = place.get()) {
        forcePlayState(kHouseEntryState);
        warpTurnedAround(&point->transform());
        setVariable(kHouseEntryVariable, true);
        setTrigger(kHouseEntryExitTrigger);
    }
}

}  // namespace house
