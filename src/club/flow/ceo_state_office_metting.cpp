/*
 * Runs an office meeting from call to dismissal. The start event supplies one or two members and
 * the meeting type; entering then locks the state, opens the meeting screen and calls the members
 * in. From there the state waits for the screen's close event, which ends the task, and the exit
 * undoes what the entry set up. The members are held as plain pointers between entry and exit, so
 * they have to outlive the meeting.
 */
#include "club/flow/ceo_state_office_metting.h"

#include <memory>

#include "base/events/event_manager.h"
#include "base/house/staff_events.h"
#include "club/flow/flow_ports.h"
#include "club/flow/visitor_ports.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/house/ceo_staff_member.h"
#include "club/house/ceo_team_member.h"
#include "club/house/member_events.h"
#include "core/events/screen_events.h"
#include "core/screens/dayflow_requests.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/mail_templates.h"
#include "engine/core/random.h"

namespace club {
namespace {

using core::is;

// Called in: the member stops his team task and goes to the office.
void callIn(house::CEOTeamMember& member, CEOMeetingType type) {
    member.ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    member.ManageEvent(std::make_shared<house::TMMettingOfficeEvent>(false, type));
}

// Sent back: the office flag and, after a discussion, the conflict cleared; the task restored.
void sendBack(house::CEOTeamMember& member, bool discussion) {
    // A member without a stored state skips the flags but still gets the stop event and his task
    // back.
    if (auto state = member.MyState()) {
        state->pending_office = false;
        if (discussion) state->conflict_start_date = -1;
    }
    member.ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    if (GameMode_CEOTimer* timer = GameMode_CEOTimer::Get()) timer->RestoreIndividualTask(member);
}

}  // namespace

// Any other event leaves the members and type of the previous meeting in place.
void CEOState_OfficeMetting::InjectValues(const core::BaseEventPtr& e) {
    if (!is<CEOStartMettingEvent>(e)) return;
    const auto& meeting = static_cast<const CEOStartMettingEvent&>(*e);
    member = meeting.teamMember;
    otherMember = meeting.otherTeamMember;
    type = meeting.type;
}

void CEOState_OfficeMetting::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    if (!member) return;
    if (type == CEOMeetingType::WAITING_GIFT) {
        auto gifts = DB::DAO::Template_KYN_Mails_Special_Gifs->fill();
        templateGift = gifts->empty()
                           ? nullptr
                           : (*gifts)[engine::Random::Range(0, static_cast<int>(gifts->size()))];
    }
    // The gift goes along just for a gift request: templateGift keeps its value from an earlier
    // visit, so the type is tested again here. It is also null when the catalog is empty.
    if (otherMember)
        core::screens().open(core::MemberMeetingRequest{member->GamerDataCEO,
                                                        otherMember->GamerDataCEO, type, nullptr});
    else
        core::screens().open(core::MemberMeetingRequest{
            member->GamerDataCEO, nullptr, type,
            type == CEOMeetingType::WAITING_GIFT ? templateGift : nullptr});
    lockCamera();
    callIn(*member, type);
    if (otherMember) callIn(*otherMember, type);
    visitorsPort().moveCameraToOffice();
    // The meeting counts towards the story just while this mission is in progress.
    GameMode_CEOHistory* story = GameMode_CEOHistory::Get();
    if (story && story->isInProgress(DB::CEOMissions::RESOLVE_ANGRY))
        core::GameMode_EventManager::TriggerEvent(
            CEOHistoryActionEvent(DB::CEOMissionObjective::EVENT_START_MEETING, 1, true, false));
}

void CEOState_OfficeMetting::ManageEvent(const core::BaseEventPtr& e) {
    if (is<core::ClickedCloseEvent>(e)) stopTask();
}

void CEOState_OfficeMetting::OnExit() {
    // Reset is inherited and doesn't touch this class's own fields, so member, otherMember and
    // type can still be read below.
    Reset();
    core::screens().close(ui::GUIType::CEO_OFFICE_MEETING);
    unlockCamera();
    const bool discussion = type == CEOMeetingType::DISCUSSION;
    if (member) sendBack(*member, discussion);
    if (otherMember) sendBack(*otherMember, discussion);
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
        if (house::CEOStaffMember* ceo = team->GetStaffByType(CEOStaffType::CEO, false))
            ceo->ManageEvent(std::make_shared<house::TMStopTeamTaskEvent>());
    visitorsPort().defaultLocationAtOnce();
}

}  // namespace club
