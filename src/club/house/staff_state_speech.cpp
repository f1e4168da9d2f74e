/*
 * Replaces the walk with a warp: OnEnter puts the staff member on its seat and calls OnArrive
 * itself, which tells the team member and starts the talk. The exit event of the StateIn listener
 * later lifts the lock, while a stop order unlocks and leads to Idle whether or not that has
 * happened. InjectValues has to supply the team member before OnEnter, or nobody is told of the
 * arrival.
 */
#include "club/house/staff_state_speech.h"

#include <memory>

#include "club/game_mode_ceo.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/service_areas.h"
#include "club/house/staff_ports.h"
#include "club/house/staff_speech_event.h"

namespace house {

using club::CEOStaffType;

SMState_Speech::~SMState_Speech() = default;

std::string SMState_Speech::TalkState(CEOStaffType type) {
    switch (type) {
        case CEOStaffType::CEO:
            return "ceoStaff_speech_in";
        case CEOStaffType::Coach:
            return "coachStaff_speech_in";
        case CEOStaffType::Shrink:
            return "psychoStaff_speech_in";
        case CEOStaffType::Marketing:
            return "marketStaff_speech_in";
        default:
            // OnArrive takes the empty name as a sign to play no talk.
            return {};
    }
}

void SMState_Speech::InjectValues(const core::BaseEventPtr& e) {
    if (auto* speech = dynamic_cast<const SMSpeechEvent*>(e.get())) teamMember = speech->teamMember;
}

void SMState_Speech::OnEnter() {
    setLocked(true);
    hasArrived = false;
    started = false;
    resetAllTriggers();
    CEOStaffMember* staff = staffMember();
    if (!staff) return;
    // Idle is forced before the listening starts, so a StateIn exit raised during this call cannot
    // lift the lock.
    staffBody().ForceIdle(*staff);
    listenToAnimator();
    club::GameMode_CEO* mode = core::GMCEO::Get();
    GamePropIndividualSpeech_CEO* place =
        mode ? mode->GetIndividualSpeechArea(staff->staffType) : nullptr;
    // Without a place or a seat the staff member stays where it is, yet the arrival still runs and
    // the team member still gets its event.
    if (engine::Transform* seat = place ? place->GetSeatEmployee() : nullptr) staff->WarpTo(seat);
    OnArrive();
}

void SMState_Speech::OnEnterDirect() {
    // A restored talk is neither warped nor announced again; only the flags and the listening are
    // set up.
    setLocked(true);
    hasArrived = false;
    started = true;
    listenToAnimator();
}

void SMState_Speech::OnExit() {
    SMState_Base::OnExit();
    stopListeningToAnimator();
}

void SMState_Speech::OnArrive() {
    SMState_Base::OnArrive();
    if (CEOTeamMember* member = teamMember.get())
        member->ManageEvent(std::make_shared<TMStaffSpeech_StaffArrivedEvent>());
    CEOStaffMember* staff = staffMember();
    std::string talk = staff ? TalkState(staff->staffType) : std::string();
    if (!talk.empty()) forcePlayState(talk);
}

void SMState_Speech::ManageEvent(const core::BaseEventPtr& e) {
    SMState_Base::ManageEvent(e);
    if (dynamic_cast<const TMStopTeamTaskEvent*>(e.get())) StopTeamTask();
}

void SMState_Speech::OnOwnAnimatorEvent(AnimatorEvent& e) {
    if (is(e, AnimatorEvent::AnimatorEventType::EXIT,
           AnimationListenerType::AnimationListenerStateIn))
        OnAnimationFinished();
}

}  // namespace house
