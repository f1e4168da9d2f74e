/*
 * Carries a sponsor event from the player's answer to its consequences. InjectValues stores the
 * event, its definition, the sponsor and the answer, and ManageEvent then calls ResolveGoToEvent,
 * which works from those members. A refusal lowers the sponsor relation and shows the result at
 * once. An attended event starts a short countdown in StartTimeLapse; OnUpdate runs it down and
 * calls ShowResult, which applies the rewards, the cost and the clock jump. OnExit closes the
 * screens, releases the camera and schedules the reminder for the next event.
 */
#include "club/flow/ceo_state_team_event.h"

#include <cmath>
#include <memory>

#include "base/events/event_manager.h"
#include "club/club_event_hooks.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_ceo_timer.h"
#include "club/game_mode_finances.h"
#include "club/house/member_events.h"
#include "core/data_manager/data_events.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/screen_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/screens/sponsor_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/food_talents.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/balance.h"
#include "data/club/experience.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/club/staff_bonus.h"
#include "data/club/staff_state.h"
#include "data/hub/dao.h"
#include "data/league/mails.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"

namespace club {
namespace {

// Four hours, in game days: the reminder comes that long before the next event.
constexpr float kReminderLead = 0.16666667f;

using core::is;

// One balance value serves both answers: attending adds it to the relation and refusing subtracts
// it.
float relationChange() {
    return static_cast<float>((*DB::DAO::Ceo_GameBalance).gb_sponsor_event_go.value());
}

void changeRelation(DB::CCeo_Sponsor_State& sponsor, float difference) {
    if (core::GameMode_DataManager* data = core::DM::Get())
        data->ChangeTeamRelation(sponsor, difference);
}

}  // namespace

// Turns hours into a share of a day and back into minutes, rounding any fraction up: 6 hours from
// 10.0 end at 10.25, and 0.25 * 1440 gives 360 minutes.
int CEOState_TeamEvent::MinutesToAdd(float startTime, int durationHours) {
    float endTime = startTime + static_cast<float>(durationHours) / 24.0f;
    return static_cast<int>(std::ceil((endTime - startTime) * 1440.0f));
}

// Stops a running countdown as well as the lock, so OnUpdate stays idle until StartTimeLapse sets
// it going. The event, sponsor and answer are left as they are.
void CEOState_TeamEvent::Reset() {
    setLocked(false);
    timeCounting = false;
    BlocksPopUps = false;
}

// Takes over the answer and its event; other event types change nothing. The event, its definition
// and the sponsor may each end up null, which is why the later steps test them one by one.
void CEOState_TeamEvent::InjectValues(const core::BaseEventPtr& e) {
    if (!is<CEOQuestionGoToSponorEvent>(e)) return;
    auto& question = static_cast<CEOQuestionGoToSponorEvent&>(*e);
    eventState = question.eventState;
    eventDefinition =
        eventState ? DB::DAO::Ceo_List_Sponsors_Events->getByid(eventState->id_event) : nullptr;
    sponsorState = question.sponsorState;
    eventAssistance =
        question.answer ? SponsorEventAsistanceType::ASSISTED : SponsorEventAsistanceType::CANCELED;
}

void CEOState_TeamEvent::OnEnter() {
    CEOState_Base::OnEnter();
    setLocked(true);
    LockCameraEvent lock;
    core::GameMode_EventManager::TriggerEvent(lock);
}

void CEOState_TeamEvent::ManageEvent(const core::BaseEventPtr& e) {
    if (is<core::ClickedCloseEvent>(e))
        stopTask();
    else if (is<CEOQuestionGoToSponorEvent>(e))
        ResolveGoToEvent();
}

void CEOState_TeamEvent::openResult() {
    core::screens().open(
        core::SponsorEventResultRequest{eventState, static_cast<int>(eventAssistance)});
}

// Both answers mark the event as processed, and both close the start screen last, after the next
// screen has been requested. Without an event the state only stops.
void CEOState_TeamEvent::ResolveGoToEvent() {
    if (!eventState) {
        engine::Log::warning("A sponsor event answer came without its event");
        stopTask();
        return;
    }
    eventState->processed = true;
    if (eventAssistance == SponsorEventAsistanceType::CANCELED) {
        // At most one kind of mail is asked for: LOW_EVENT_RATE is tried only when the NO_EVENT
        // check returns false.
        if (sponsorState && !DB::Ckyn_mail_dataDAO::checkPlayerActionsMailsSponsorEvent(
                                DB::CEOMailConditionType::NO_EVENT, *sponsorState))
            DB::Ckyn_mail_dataDAO::checkPlayerActionsMailsSponsorEvent(
                DB::CEOMailConditionType::LOW_EVENT_RATE, *sponsorState);
        // The change is recorded on the event as well as applied to the sponsor, so the event
        // keeps its own figure even when no sponsor state came with it.
        eventState->team_relation_change = -relationChange();
        openResult();
        if (sponsorState) changeRelation(*sponsorState, -relationChange());
    } else {
        StartTimeLapse();
    }
    core::screens().close(ui::GUIType::CEO_SPONSOR_EVENT_START);
}

// Only prepares and shows the lapse. The game clock is not moved here; the minutes are kept in
// minutesToAdd for ShowResult. A missing clock counts as time 0 and a missing definition as zero
// hours.
void CEOState_TeamEvent::StartTimeLapse() {
    float startTime =
        core::ScheduleManager::Instance ? core::ScheduleManager::Instance->GetTime() : 0.0f;
    int duration = eventDefinition ? eventDefinition->duration : 0;
    minutesToAdd = MinutesToAdd(startTime, duration);
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get())
        team->SendEventToAllTeamMembers(
            std::make_shared<house::TMTeamSponsorEventEvent>(eventState));
    // The countdown is in real seconds and the same for every event, however many game hours it
    // covers.
    realTimeCount = kRealSeconds;
    timeCounting = true;
    // The screen receives both ends of the event in game days, so a 12 hour event from 20.25 is
    // shown as ending at 20.75.
    core::screens().open(core::SponsorTimeLapseRequest{
        eventState ? DB::DAO::Ceo_List_Sponsors->getByid(eventState->id_sponsor) : nullptr,
        eventDefinition, startTime, startTime + static_cast<float>(duration) / 24.0f});
}

// Counts down by frame time: from 3.0 with steps of 0.5, the sixth update reaches zero. The flag
// is cleared before ShowResult so that the effects are applied once.
void CEOState_TeamEvent::OnUpdate(float dt) {
    if (!timeCounting) return;
    realTimeCount -= dt;
    if (realTimeCount <= 0.0f) {
        timeCounting = false;
        ShowResult();
    }
}

// Applies everything an attended event brings. Each part depends on its own data, so a missing
// team, definition, clock or sponsor skips just that part.
void CEOState_TeamEvent::ShowResult() {
    openResult();
    if (sponsorState) changeRelation(*sponsorState, relationChange());
    if (eventState) eventState->team_relation_change = relationChange();
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (team && eventDefinition) {
        team->setTeamEnergy(team->TeamEnergy() + static_cast<float>(eventDefinition->energy));
        team->AddFollowersHype(static_cast<float>(eventDefinition->hype));
    }
    // Jumps the clock over the hours that the time-lapse stood for, as worked out when it started.
    if (core::ScheduleManager::Instance)
        core::ScheduleManager::Instance->AddMinutesHard(minutesToAdd, false);
    // The cost is booked only once salaries are unlocked; before that, attending is free of
    // charge.
    if (eventDefinition && event_hooks::salariesUnlocked())
        if (GameMode_Finances* finances = GameMode_Finances::Get()) {
            float cost = static_cast<float>(eventDefinition->cost);
            float bonus = DB::CCeo_Staff_StateDAO::GetBonusAmount(
                DB::CEOStaffBonus::M4_Sponsor_Challenge_Increased);
            // The staff bonus is a percentage off the cost: a cost of 1000 with a bonus of 20
            // books -(1000 - 200), that is -800.
            finances->ProcesarMovimientoDeDinero(FinancesType::Eventos,
                                                 -(cost - cost * bonus / 100.0f),
                                                 std::to_string(eventDefinition->id), false, false);
        }
    if (eventState)
        if (core::GameMode_DataManager* data = core::DM::Get()) {
            using Talents = DB::CCeo_List_Captain_TalentsDAO;
            float factor = Talents::TalentFactor(Talents::CaptainTalentType::FOLLOWER_GAIN);
            // The talent factor scales the event's followers and the fraction is dropped: 150
            // followers at 1.25 give 187.
            data->ChangeFollowers(
                core::DataFollowersChangedEvent(static_cast<int>(eventState->followers * factor)));
        }
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    if (team) team->AddCEOExperience((*DB::DAO::Ceo_List_Ceo_Experience).event_attend);
}

// Closes all three screens of the flow because the state can be left at any stage, and releases
// the camera that OnEnter locked.
void CEOState_TeamEvent::OnExit() {
    CEOState_Base::OnExit();
    setLocked(false);
    core::screens().close(ui::GUIType::CEO_TIME_LAPSE);
    core::screens().close(ui::GUIType::CEO_SPONSOR_EVENT_RESULT);
    core::screens().close(ui::GUIType::CEO_SPONSOR_EVENT_START);
    core::UnlockCameraEvent unlock;
    core::GameMode_EventManager::TriggerEvent(unlock);
    if (auto next = DB::CCeo_Sponsor_EventDAO::GetNextEvent())
        if (core::ScheduleManager::Instance) {
            core::ScheduleManager& clock = *core::ScheduleManager::Instance;
            // Old reminders go before the new one is added, so just one is waiting. For an event
            // at 12.5, noon, the reminder falls at about 12.33, which is 08:00 the same day.
            clock.ClearAllEventsOfType(core::CalendarDateType::CEO_COOKIE_NEXTEVENT);
            clock.ScheduleEvent(std::make_shared<core::CalendarDate>(
                core::ScheduleManager::GetTimeToDate(next->time - kReminderLead),
                core::CalendarDateType::CEO_COOKIE_NEXTEVENT, "-1", 1));
        }
    // Runs on every exit, after a refused event too.
    if (GameMode_CEOTimer* timer = GameMode_CEOTimer::Get()) timer->restoreTeamPressetTask();
}

}  // namespace club
