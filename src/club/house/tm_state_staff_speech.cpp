/*
 * Runs a member's private talk with a hired staff member, from the order until the state is left.
 * InjectValues fixes the staff type and staff member that OnEnter then uses to find the place,
 * seat the member and start the staff member's side. The flags meArrived and employeeArrived form
 * a meeting point: OnArrive and ManageEvent each set one and call Start if the other is already
 * set. The animator listener lives from the end of OnEnter until OnExit or the destructor.
 */
#include "club/house/tm_state_staff_speech.h"

#include "base/events/event_manager.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_state_helpers.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/club/member_state.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"

namespace house {

using core::GameMode_EventManager;

TMState_StaffSpeech::~TMState_StaffSpeech() {
    unregisterSpeechHandler();
}

void TMState_StaffSpeech::registerSpeechHandler() {
    core::GameMode_EventManager::AddListener<AnimatorEvent>(this,
                                                            &TMState_StaffSpeech::OnAnimatorEvent);
}

void TMState_StaffSpeech::unregisterSpeechHandler() {
    core::GameMode_EventManager::RemoveListener<AnimatorEvent>(
        this, &TMState_StaffSpeech::OnAnimatorEvent);
}

// An order of another kind changes nothing, so the previous type and staff member stay. A type
// with no hired staff member leaves staffMember null, and the later steps check for that.
void TMState_StaffSpeech::InjectValues(const core::BaseEventPtr& e) {
    auto* order = dynamic_cast<const TMStaffSpeechEvent*>(e.get());
    if (!order) {
        engine::Log::error("TMState_StaffSpeech: the order is not a staff speech");
        return;
    }
    StaffType = order->staffType;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    staffMember = team ? team->GetStaffByType(StaffType, false) : nullptr;
    if (!staffMember)
        engine::Log::error("staffMember on InjectValues TMState_StaffSpeech -> StopTaskEvent");
}

void TMState_StaffSpeech::OnEnter() {
    TMState_Base::OnEnter();
    CEOTeamMember* member = teamMember();
    if (!member) return;
    meArrived = false;
    setLocked(true);
    // Must be cleared before StartStaffSpeech below: an arrival event handled during that call
    // would otherwise be wiped, and Start would not run.
    employeeArrived = false;
    club::clubHousePort().DetachPCParts(*member);
    club::clubHousePort().DetachMobile(*member);

    club::GameMode_CEO* mode = core::GMCEO::Get();
    GamePropIndividualSpeech_CEO* place = mode ? mode->GetIndividualSpeechArea(StaffType) : nullptr;
    if (!place)
        engine::Log::error("propIndividualSpeech NULL. Unknown StaffType " + enumName(StaffType));
    memberTaskBody().ResetAllTriggers(*member);
    ActionsAnchorIndividualSpeech* seat = place ? place->GetPlayerSeat() : nullptr;
    if (seat) {
        glideCameraToAnchorOf(&seat->transform());
        if (CEOStaffMember* talker = staff()) talker->setBusy();
        member->WarpTo(&seat->transform());
    }
    if (CEOStaffMember* talker = staff()) talker->StartStaffSpeech(member);
    // Arrival is declared here without a walk, even when no seat was found, and it releases the
    // lock taken above.
    OnArrive();
    if (seat)
        memberTaskBody().PlayTaskAnimation(*member, "TMTask_IndividualSpeech",
                                           static_cast<int>(seat->actionTrigger));

    startTime = gameTimeNow();
    auto state = member->MyState();
    const float minutes = state ? state->individual_remaining_time : 0.0f;
    // Game time counts in days of 1440 minutes, so 360 remaining minutes put the end at startTime
    // + 0.25.
    memberTaskPanel().ShowWorldTaskInfo(*member, startTime, startTime + minutes / 1440);
    started = true;
    registerSpeechHandler();
}

void TMState_StaffSpeech::OnEnterDirect() {
    TMState_Base::OnEnter();
    started = true;
}

void TMState_StaffSpeech::OnArrive() {
    meArrived = true;
    hasArrived = true;
    started = true;
    if (employeeArrived) Start();
    setLocked(false);
}

void TMState_StaffSpeech::ManageEvent(const core::BaseEventPtr& e) {
    TMState_Base::ManageEvent(e);
    if (!dynamic_cast<const TMStaffSpeech_StaffArrivedEvent*>(e.get())) return;
    employeeArrived = true;
    if (meArrived) Start();
}

// Called by whichever side arrives second. A type other than Shrink or CEO is logged but still
// plays Chat_CEO.
void TMState_StaffSpeech::Start() {
    CEOTeamMember* member = teamMember();
    CEOStaffMember* talker = staff();
    if (!member || !talker) return;
    const char* animation = "Chat_CEO";
    if (talker->staffType == club::CEOStaffType::Shrink)
        animation = "ceo_psico_patient_r_in";
    else if (talker->staffType != club::CEOStaffType::CEO)
        engine::Log::error("Speech with staffType unknown --> " + enumName(talker->staffType));
    playAnimatorStateSoon(*member, animation);
}

// Animator events are broadcast, so those of other members are dropped. Only the exit from a
// StateIn animation is passed on to OnAnimationFinished.
void TMState_StaffSpeech::OnAnimatorEvent(AnimatorEvent& e) {
    if (!teamMember() || !isOwnAnimatorEvent(e)) return;
    if (e.animatorEventType == AnimatorEvent::AnimatorEventType::EXIT &&
        e.listenerType == AnimationListenerType::AnimationListenerStateIn)
        OnAnimationFinished();
}

void TMState_StaffSpeech::OnExit() {
    TMState_Base::OnExit();
    if (CEOStaffMember* talker = staff()) talker->EndStaffSpeech();
    if (CEOTeamMember* member = teamMember()) {
        memberTaskPanel().refreshTeamMemberBanInjuryState(*member);
        memberTaskPanel().HideWorldTaskInfo(*member);
    }
    unregisterSpeechHandler();
}

void TMState_StaffSpeech::Reset() {
    setLocked(false);
    started = false;
}

}  // namespace house
