/*
 * Seats the staff member at its working place once its idle animation begins, and keeps it there
 * until a stop order. The place comes from the game mode by staff type, and the anchor found there
 * supplies the position, the animation and the rhythm of breaks. While seated, the state can also
 * switch to listening, and isListen then changes what the next stop order does.
 */
#include "club/house/staff_state_working_idle.h"

#include "characters/action_anchors.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/game_mode_ceo.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "engine/core/log.h"

namespace house {

using club::CEOStaffType;

namespace {

// The first part of the line a staff member logs when it sits down.
const char* logPrefix(CEOStaffType type) {
    switch (type) {
        case CEOStaffType::CEO:
            return "SOY EL CEO ";
        case CEOStaffType::Coach:
            return "SOY EL COACH ";
        case CEOStaffType::Shrink:
            return "SOY EL PSICOLOGO ";
        case CEOStaffType::Marketing:
            return "SOY EL GURU DE MARKETING ";
        default:
            return "";
    }
}

}  // namespace

void SMState_WorkingIdle::OnEnter() {
    setLocked(true);
    hasArrived = false;
    listenToAnimator();
}

void SMState_WorkingIdle::OnEnterDirect() {
    // A restored state counts as started at once, but is locked like a new one until the idle
    // animation begins.
    started = true;
    hasArrived = false;
    setLocked(true);
    listenToAnimator();
}

void SMState_WorkingIdle::OnExit() {
    SMState_Base::OnExit();
    stopListeningToAnimator();
}

void SMState_WorkingIdle::OnOwnAnimatorEvent(AnimatorEvent& e) {
    using Kind = AnimatorEvent::AnimatorEventType;
    if (is(e, Kind::EXIT, AnimationListenerType::AnimationListenerStateIn)) {
        OnAnimationFinished();
    } else if (is(e, Kind::ENTER, AnimationListenerType::AnimationListenerIdle)) {
        setLocked(false);
        // Has to come before sitDown, which sets the trigger for sitting; the other way round that
        // trigger would be cleared.
        resetAllTriggers();
        sitDown();
        started = true;
    }
}

MettingOfficeActionAnchor* SMState_WorkingIdle::workingAnchor() const {
    CEOStaffMember* staff = staffMember();
    club::GameMode_CEO* mode = core::GMCEO::Get();
    if (!staff || !mode) return nullptr;
    // The CEO works in the meeting office and the others in the staff living area. A missing room
    // or an unlisted type gives null, which sitDown has to handle.
    if (staff->staffType == CEOStaffType::CEO) {
        GamePropMettingOffice_CEO* office = mode->GetMettingOfficeArea();
        return office ? office->GetCEOAnchor() : nullptr;
    }
    GamePropStaffLiveArea_CEO* area = mode->GetStaffLiveArea();
    if (!area) return nullptr;
    switch (staff->staffType) {
        case CEOStaffType::Coach:
            return area->GetAnchorCoach();
        case CEOStaffType::Shrink:
            return area->GetAnchorPsycho();
        case CEOStaffType::Marketing:
            return area->GetAnchorMarketing();
        default:
            return nullptr;
    }
}

void SMState_WorkingIdle::sitDown() {
    CEOStaffMember* staff = staffMember();
    // A staff member of type None is passed over without a log line; other types without an anchor
    // get a warning and stay where they are.
    if (!staff || staff->staffType == CEOStaffType::None) return;
    MettingOfficeActionAnchor* anchor = workingAnchor();
    if (!anchor) {
        engine::Log::warning("No working place for " + enumName(staff->staffType));
        return;
    }
    engine::Log::info(logPrefix(staff->staffType) + ownerName() +
                      " y me voy a SENTAR SOLITO EN MI DESPACHO " + currentHour());
    // Placed before the trigger: the animator takes a trigger at once, and the state it leaves
    // saves the placement.
    staff->WarpTo(&anchor->transform());
    // The name of the enum value is used as the animator's trigger name, so renaming a value also
    // changes which trigger is set.
    setTrigger(enumName(anchor->actionTrigger));
    // The anchor sets the timing of the breaks, and the base's OnExit disables them again.
    memberTaskBody().SetCEOBreaks(*staff, anchor->timeBetweenBreaks,
                                  anchor->timeBetweenBreaks_Variation);
}

void SMState_WorkingIdle::ManageEvent(const core::BaseEventPtr& e) {
    SMState_Base::ManageEvent(e);
    const core::BaseEvent* event = e.get();
    if (dynamic_cast<const TMStopTeamTaskEvent*>(event)) {
        // A stop order ends only one thing at a time. If a meeting has set isListen, the first
        // stop clears it and the staff member stays seated and in this state; a second stop finds
        // it false and goes through StopTeamTask to Idle. A stop without a meeting leaves at once.
        if (!isListen) {
            StopTeamTask();
            return;
        }
        isListen = false;
        setVariable(kListenVariable, false);
        engine::Log::info("SOY EL CEO " + ownerName() + " y DEJO DE ESCUCHAR " + currentHour());
    } else if (dynamic_cast<const club::CEOSpecialCharacterTalkEvent*>(event) ||
               dynamic_cast<const TMOfficeMeeting_ArrivedEvent*>(event)) {
        engine::Log::info("SOY EL CEO " + ownerName() + " y estoy REUNIDO Y ESCUCHANDO " +
                          currentHour());
        // Either event starts the listening, and a repeat sets the same values again, so a single
        // stop order still ends it.
        setVariable(kListenVariable, true);
        isListen = true;
    }
}

}  // namespace house
