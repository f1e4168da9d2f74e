/*
 * Runs a team member's part in an office meeting. The injected order fixes his role and the
 * meeting type; entry locks him and starts listening to the animator. He is not placed until an
 * idle start arrives: that event takes an anchor, sets up the animator, settles him and reports
 * his arrival to the CEO staff member. The anchor is kept in mettingAnchor and isAnchorA so that
 * repeated idle starts reuse it and the exit can hand A back.
 */
#include "club/house/tm_state_office_meeting.h"

#include <memory>

#include "base/house/meeting_triggers.h"
#include "characters/action_anchors.h"
#include "characters/animation/animation_events.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "club/house/member_task_ports.h"
#include "club/house/service_areas.h"
#include "core/game_mode/game_mode_base.h"
#include "data/ports/club_house_port.h"
#include "engine/core/log.h"

namespace house {

using Mood = DB::ClubMember::MoodState;

namespace {

// Null when no CEO game mode is running, so callers have to check the result before using it.
GamePropMettingOffice_CEO* office() {
    club::GameMode_CEO* mode = core::GMCEO::Get();
    return mode ? mode->GetMettingOfficeArea() : nullptr;
}

// The number the animator receives as the mood type. Any mood without its own case gives 1, so a
// newly added mood plays as 1 until it gets a case here.
int moodNumber(Mood mood) {
    switch (mood) {
        case Mood::Nervous:
            return 2;
        case Mood::Depressed:
            return 3;
        case Mood::Stressed:
            return 4;
        default:
            return 1;
    }
}

}  // namespace

TMState_OfficeMeeting::~TMState_OfficeMeeting() {
    // Covers a state destroyed without going through OnExit: a handler left registered would point
    // at a dead object.
    unregisterAnchoredHandler();
}

// Another kind of order, or a null one, leaves the role and the meeting type as they were.
void TMState_OfficeMeeting::InjectValues(const core::BaseEventPtr& e) {
    if (auto* order = dynamic_cast<const TMMettingOfficeEvent*>(e.get())) {
        isCeo = order->isCeo;
        meetingType = order->meetingType;
    }
}

void TMState_OfficeMeeting::OnEnter() {
    TMState_Base::OnEnter();
    // Cleared so that the first idle start of this entry picks a fresh anchor instead of reusing
    // the last meeting's.
    usedAreaBase = nullptr;
    mettingAnchor = nullptr;
    setLocked(true);
    if (CEOTeamMember* member = teamMember()) {
        club::clubHousePort().DetachPCParts(*member);
        club::clubHousePort().DetachMobile(*member);
    }
    registerAnchoredHandler();
}

void TMState_OfficeMeeting::OnOwnAnimatorEvent(AnimatorEvent& e) {
    if (!isIdleStart(e)) return;
    CEOTeamMember& member = *teamMember();
    memberTaskBody().ResetAllTriggers(member);
    GamePropMettingOffice_CEO* place = office();
    // Without an office the member is neither placed nor animated, and no arrival is reported to
    // the CEO.
    if (!place) {
        engine::Log::warning("OfficeMeeting: no office in the house");
        return;
    }
    usedAreaBase = place;
    // One anchor per entry: a second idle start must not take B and lose A.
    if (!mettingAnchor) {
        // Asked before GetGamerAnchor, so the answer describes A as it stood before this member
        // took his place.
        isAnchorA = place->getAnchorAFree();
        mettingAnchor = place->GetGamerAnchor();
    }
    MettingOfficeActionAnchor* anchor = mettingAnchor.get();
    if (!anchor) return;
    // Reads isAnchorA, so it has to come after the anchor is chosen.
    prepareLocomotion(member);
    settleAt(*anchor);
    OnArrive();
    started = true;
}

void TMState_OfficeMeeting::prepareLocomotion(CEOTeamMember& member) {
    // The CEO role wins over the anchor: isCeo gives 0 even at A. Otherwise A gives 1 and B gives
    // 2.
    const int avatar = isCeo ? 0 : isAnchorA ? 1 : 2;
    // DISCUSSION and SPECIAL_CHARACTER keep this trigger; the other two cases replace it.
    MettingOfficeActionTrigger trigger = MettingOfficeActionTrigger::MEET_CONFLICTS;
    switch (meetingType) {
        case club::CEOMeetingType::SPECIAL_MOOD:
            setAnimatorInt(member, MettingOfficeActionAnchor::MEETING_MOOD_AVATAR, avatar);
            setAnimatorInt(member, MettingOfficeActionAnchor::MEETING_MOOD_TYPE,
                           moodNumber(member.Mood_State()));
            trigger = MettingOfficeActionTrigger::MEET_MOOD;
            break;
        case club::CEOMeetingType::WAITING_GIFT:
            setAnimatorInt(member, MettingOfficeActionAnchor::MEETING_GIFT_AVATAR, avatar);
            trigger = MettingOfficeActionTrigger::MEET_GIF;
            break;
        case club::CEOMeetingType::DISCUSSION:
        case club::CEOMeetingType::SPECIAL_CHARACTER:
            setAnimatorInt(member, MettingOfficeActionAnchor::MEETING_CONFLICT_AVATAR, avatar);
            break;
    }
    memberTaskBody().PlayTaskAnimation(member, "TMOfficeMetting", static_cast<int>(trigger));
}

// The flags are set before the CEO is looked up, so the member counts as arrived even when there
// is no CEO to tell.
void TMState_OfficeMeeting::OnArrive() {
    hasArrived = true;
    started = true;
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    CEOStaffMember* ceo = team ? team->GetStaffByType(club::CEOStaffType::CEO, false) : nullptr;
    if (!ceo) {
        engine::Log::error("NO CEO Found on TMState_OfficeMeeting");
        return;
    }
    ceo->ManageEvent(std::make_shared<TMOfficeMeeting_ArrivedEvent>());
}

void TMState_OfficeMeeting::OnExit() {
    TMState_Base::OnExit();
    if (isAnchorA)
        if (GamePropMettingOffice_CEO* place = office()) place->releaseAnchorA();
    mettingAnchor = nullptr;
    unregisterAnchoredHandler();
    if (CEOTeamMember* member = teamMember())
        memberTaskBody().Execute_DeleteInstanciatedObject(*member);
}

}  // namespace house
