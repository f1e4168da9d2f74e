/*
 * Plays the team's night and the start of the next day. OnEnter speeds up the clock and listens to
 * the task timer; when the timer leaves sleep, a new day event leads to ShowResult, which does the
 * daily and weekly updates and opens a summary or goes straight to CheckNextMatchInfo. That check
 * shows the match information or ends the night. Two members steer the ending: _nextMatchChecked
 * lets the check run once per night, and _heldRescue keeps a finance event until the night can
 * hand over to it. Listeners and game speed changed on entry are restored in OnExit.
 */
#include "club/flow/ceo_state_team_sleep.h"

#include <memory>

#include "base/club/ceo_flow_events.h"
#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/ceo_timer_events.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_echelons_finances.h"
#include "club/flow/flow_ports.h"
#include "club/flow/night_ports.h"
#include "club/flow/player_controller_ceo.h"
#include "club/flow/weekly_events_port.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_history.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_team_member.h"
#include "core/analytics/my_analytics.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/screens/match_requests.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/hero_mastery.h"
#include "data/catalogs/sponsors.h"
#include "data/club/balance.h"
#include "data/club/ceo_history_events.h"
#include "data/club/member_state.h"
#include "data/club/sponsor_state.h"
#include "data/club/team_relation.h"
#include "data/club/weekly_summary.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"
#include "league/ceo_random_mail_generator.h"
#include "league/kyn_tournament_generator.h"
#include "league/module_kyn_manager.h"

namespace club {
namespace {

// Line-up positions run from 1 to this number.
constexpr int kLineUpSize = 5;

using core::is;

core::ScheduleManager* clock() {
    return core::ScheduleManager::Instance.get();
}

// Gives 0 without a clock, a day that matches none of the weekly, monthly or saving days.
int dayOfMonth() {
    core::ScheduleManager* schedule = clock();
    return schedule ? schedule->CurrentDate().day() : 0;
}

// Takes a pointer to a member of the balance table, so a caller names the key and gets its value:
// the table is dereferenced first, then the key is picked from it.
float balance(const DB::CCeo_GameBalanceDAO::Key DB::CCeo_GameBalanceDAO::*key) {
    return (*DB::DAO::Ceo_GameBalance.*key).value();
}

// Changes the animation speed of the five line-up members only; empty positions are skipped.
void setLineUpSpeed(float speed) {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    if (!team) return;
    for (int position = 1; position <= kLineUpSize; ++position)
        if (house::CEOTeamMember* member = team->GetTeamMemberByCurrentPosition(position))
            member->SetAnimationSpeed(speed);
}

// The speed the player chose, or 1 when the HUD is not there to know it.
void restoreGameSpeed() {
    if (core::screens().isOpen(ui::GUIType::HUD_CEO)) {
        nightPort().restoreChosenSpeed();
        return;
    }
    if (core::ScheduleManager* schedule = clock()) schedule->resetTimeMultiplier(1);
    engine::Log::error("UICEOHUD NULL!!! -> resetTimeMultiplier a 1 por defecto");
}

// Day 1 is not a weekly day, and before salaries are unlocked no day is: the 8th is then handled
// like an ordinary morning.
bool isWeeklyDay(int day) {
    return (day == 8 || day == 15 || day == 22) &&
           GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::SALARIES);
}

// Unlike the weekly days, these include day 1 and do not depend on salaries being unlocked.
bool isAutoSaveDay(int day) {
    return day == 1 || day == 8 || day == 15 || day == 22;
}

// Closes the week. The defeat check comes after ProcessEndWeek so that it judges the finances the
// closing leaves, and it runs before ShowResult and CheckNextMatchInfo ask whether the game is
// over.
void runWeeklyBusiness() {
    GameMode_Finances* finances = GameMode_Finances::Get();
    if (finances) finances->ProcessEndWeek();
    weeklyEvents().checkWeeklyEvents();
    league::KYNTournamentGenerator::Instance().processWeekRankingExp();
    DB::CCeo_List_SponsorsDAO::GenerateWeekCalendars();
    league::CEORandomMailGenerator::Instance().checkMailGeneration();
    DB::CCeo_Team_RelationDAO::updateWeelkyRelations();
    if (finances) finances->CheckDefeatConditions();
    core::MyAnalytics::LogMoneyEvent();
}

// Sets the per-week figures of the active sponsors and of the summary back to zero and saves each
// row. Call it only after the week summary has been opened.
void clearWeekCounters() {
    if (GameMode_CEOTeam* team = GameMode_CEOTeam::Get()) {
        for (const auto& sponsor : team->GetActiveSponsors()) {
            if (!sponsor) continue;
            sponsor->this_week_relationship_difference = 0;
            sponsor->this_week_events_assisted = 0;
            sponsor->this_week_events_created = 0;
            DB::DAO::Ceo_Sponsor_State->save(sponsor, false);
        }
    }
    if (auto summary = DB::DAO::Ceo_Weekly_Summary_State->GetSummary()) {
        summary->fame_difference = 0;
        DB::DAO::Ceo_Weekly_Summary_State->save(summary, false);
    }
}

}  // namespace

// Init fills SleepEndHour again from the balance table; until then it stays 0.
void CEOState_TeamSleep::resetStatics() {
    hasStartCompetition = false;
    SleepEndHour = 0;
}

CEOState_TeamSleep::CEOState_TeamSleep() : CEOState_Base(true, -1) {
    CEOState_TeamSleep::Reset();
}

// The event bus holds this object's address, so the listeners must be gone before it is destroyed.
// After a normal OnExit this does nothing.
CEOState_TeamSleep::~CEOState_TeamSleep() {
    listen(false);
}

void CEOState_TeamSleep::Init() {
    CEOState_Base::Init();
    SleepEndHour = balance(&DB::CCeo_GameBalanceDAO::gb_Daysleep_Time_Wakeup);
}

void CEOState_TeamSleep::Reset() {
    setLocked(false);
    BlocksPopUps = false;
}

// The flag makes repeated calls harmless: a second listen(true) would otherwise register the
// handlers twice and run the morning twice. Every listener added here needs its removal in the
// other branch.
void CEOState_TeamSleep::listen(bool on) {
    if (on == _listening) return;
    _listening = on;
    using Bus = core::GameMode_EventManager;
    if (on) {
        Bus::AddListener<CEOTimerChangedTaskEvent>(this, &CEOState_TeamSleep::OnTimerGap);
        Bus::AddListener<CEONewDayEvent>(this, &CEOState_TeamSleep::OnNewDayEvent);
    } else {
        Bus::RemoveListener<CEOTimerChangedTaskEvent>(this, &CEOState_TeamSleep::OnTimerGap);
        Bus::RemoveListener<CEONewDayEvent>(this, &CEOState_TeamSleep::OnNewDayEvent);
    }
}

// Clears what the last night left behind, above all _nextMatchChecked, which OnExit leaves set and
// which would block this night's match check.
void CEOState_TeamSleep::OnEnter() {
    CEOState_Base::OnEnter();
    _nextMatchChecked = false;
    _heldRescue = nullptr;
    core::ScheduleManager* schedule = clock();
    if (schedule) schedule->setTimeMultiplierSleep();
    setLineUpSpeed(balance(&DB::CCeo_GameBalanceDAO::gb_avatar_speed_1));
    // Without a clock the time starts with steps of 5 minutes.
    core::GameMode_EventManager::TriggerEvent(
        core::TimeStartEvent(schedule ? schedule->TickTimeInMinutesPublic : 5));
    listen(true);
}

// Reads the night's progress from the timer's new task. TeamEat is ignored, TeamSleep is the night
// beginning, and any other task means the night is over.
void CEOState_TeamSleep::OnTimerGap(CEOTimerChangedTaskEvent& e) {
    if (e.newTask == CEOTimerTask::TeamEat) return;
    if (e.newTask == CEOTimerTask::TeamSleep) {
        // The mission is triggered on each night until it has been completed.
        if (!GameMode_CEOHistory::isMissionCompleted(DB::CEOMissions::END_DAY))
            core::GameMode_EventManager::TriggerEvent(
                CEOMissionTriggerEvent(DB::CEOMissions::END_DAY));
        return;
    }
    // Sent over the bus rather than by a direct call, so other listeners hear of the new day too;
    // this state's own listener then calls ShowResult.
    core::GameMode_EventManager::TriggerEvent(CEONewDayEvent());
}

void CEOState_TeamSleep::OnNewDayEvent(CEONewDayEvent&) {
    ShowResult();
}

// The morning's work in order: speeds back to normal, team and weekly updates, then a summary or
// the match check, and last the automatic save. The day is read once at the top, so all the date
// tests agree.
void CEOState_TeamSleep::ShowResult() {
    int day = dayOfMonth();
    bool weekly = isWeeklyDay(day);
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();

    restoreGameSpeed();
    setLineUpSpeed(balance(&DB::CCeo_GameBalanceDAO::gb_avatar_speed));
    if (team) team->SubstitutesTraining();
    // The weekly business runs before the daily refresh of energy and mood below.
    if (weekly) runWeeklyBusiness();
    if (team) team->checkAngryNotReceivedGift();
    DB::CCeo_My_TeamMembers_StateDAO::checkTeamRecovery();
    if (team) team->refreshDailyEnergy();
    // Once a month, on its first day.
    if (day == 1) DB::CCeo_Gamer_DomainDAO::resetRandomHeroesDomain();
    if (team) {
        team->RefreshMoodState(false);
        team->ResetStartedConflicts();
    }

    // A weekly day always gets the week summary and never the day summary. Time is stopped first
    // so that the clock does not run on behind the screen.
    if (weekly) {
        core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
        core::screens().open(ui::GUIType::CEO_WEEK_SUMMARY);
        // The summary keeps the check, but the night goes on only through its finish event, so
        // the check runs once.
        nightPort().setAfterSummaryAction([this] { CheckNextMatchInfo(); });
        // Comes after the summary is opened; the other way round it would open on counters already
        // set to zero.
        clearWeekCounters();
    } else if (core::screens().canShow(ui::GUIType::CEO_DAY_SUMMARY)) {
        // The day summary sums the day up; the night goes on when it is closed.
        core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
        core::screens().open(ui::GUIType::CEO_DAY_SUMMARY);
    } else {
        CheckNextMatchInfo();
    }

    // Stands at the end so that the save holds the morning's updates and, on weekly days, the
    // cleared counters. A lost game is not saved.
    if (isAutoSaveDay(day) && DB::SaveGame::CanSaveGame(false) && !GameMode_CEO::IsGameOver())
        DB::SaveGame::AutoSave();
}

// Decides how the night ends. It can be reached from the summary's stored action, the finish event
// and the schedule or alert path, so the flag is set before anything else and later calls return
// at once.
void CEOState_TeamSleep::CheckNextMatchInfo() {
    if (_nextMatchChecked) return;
    _nextMatchChecked = true;
    // A held finance event takes precedence over any match information.
    if (_heldRescue) {
        endNight();
        return;
    }
    auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
    auto last = DB::Ckyn_league_dataDAO::getMyLastPlayedMatch();
    // Match information needs the leagues unlocked and a game still going on; otherwise the night
    // simply ends.
    if (!GameMode_CEOHistory::isHistoryBlockUnlocked(DB::CEOHistoryBlock::LEAGUES) ||
        !core::GMCEO::Get() || GameMode_CEO::IsGameOver()) {
        endNight();
        return;
    }
    core::ScheduleManager* schedule = clock();
    float now = schedule ? schedule->GetTime() : 0;
    // Shown only when another match is coming and the last one was played less than a day ago: at
    // 12.3, a match at 11.8 counts (0.5 days) and one at 11.0 does not (1.3 days). The task is not
    // stopped on this path; a close event ends it later.
    if (next && last && now - last->date < 1.0f) {
        sendToController(
            std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_NEW_DAY_MATCH_INFO));
        return;
    }
    stopTask();
    league::Module_KYNManager::checkMatchesNegativeTime();
}

// The one exit that respects a held finance event: without one the task stops, with one the state
// machine is sent to the finance state and given the event.
void CEOState_TeamSleep::endNight() {
    if (!_heldRescue) {
        stopTask();
        return;
    }
    // Moved into a local and cleared before the change of state, so the event stays alive for the
    // next state while this one no longer holds it.
    core::BaseEventPtr rescue = std::move(_heldRescue);
    _heldRescue = nullptr;
    // The controller holds the rescue back while the night is current: the night hands over.
    if (controller && controller->stateMachine())
        controller->stateMachine()->ChangeState(CEOState_EchelonsFinances::Name,
                                                core::StateChangeReason::ACTION, true, rescue);
}

// Handles the answers of the screens opened during the night. A null event still reaches the base
// class but goes no further.
void CEOState_TeamSleep::ManageEvent(const core::BaseEventPtr& e) {
    CEOState_Base::ManageEvent(e);
    if (!e) return;
    // A closed screen ends the night directly, without the match check.
    if (is<core::ClickedCloseEvent>(e)) endNight();
    // Only stored: the night goes on until endNight passes the event to the finance state.
    if (is<CEOEcheleonsFinancesEvent>(e)) _heldRescue = e;
    if (auto finish = std::dynamic_pointer_cast<CEOTeamSleepFinishEvent>(e)) {
        // A league id other than 0 opens the web screen on that league, and the match check does
        // not run for this event; 0 goes on with the check.
        if (finish->idLeague != 0) {
            sendToController(std::make_shared<CEOShowGenericGUIEvent>(ui::GUIType::CEO_WEB));
            core::screens().open(core::WebLeagueRequest{finish->idLeague});
        } else {
            CheckNextMatchInfo();
        }
    } else if (is<CEODaySummaryShowSchedule>(e)) {
        // Either summary may have led here, so both are closed.
        core::screens().close(ui::GUIType::CEO_WEEK_SUMMARY);
        core::screens().close(ui::GUIType::CEO_DAY_SUMMARY);
        // Without a schedule to show, the night ends as a closed summary ends it, with the
        // competition's alert first when the summary found one starting.
        if (core::screens().canShow(ui::GUIType::CEO_DAILY_SCHEDULE))
            core::screens().open(ui::GUIType::CEO_DAILY_SCHEDULE);
        else if (hasStartCompetition)
            alertOrCheckNextMatch();
        else
            CheckNextMatchInfo();
    } else if (is<CEOAlertStartCompetitionEvent>(e)) {
        alertOrCheckNextMatch();
    }
}

// The night waits when showRoundOneMessage returns true; when it returns false, the match check
// follows at once.
void CEOState_TeamSleep::alertOrCheckNextMatch() {
    if (!flowPort().showRoundOneMessage()) CheckNextMatchInfo();
}

// Speeds are restored here as well as in ShowResult, because the night can be left before its
// morning has run, with the sleep speed still set.
void CEOState_TeamSleep::OnExit() {
    CEOState_Base::OnExit();
    restoreGameSpeed();
    setLineUpSpeed(balance(&DB::CCeo_GameBalanceDAO::gb_avatar_speed));
    core::GameMode_EventManager::TriggerEvent(core::TimeStopEvent());
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::GAMER_RENEW, -1));
    core::GameMode_EventManager::TriggerEvent(
        CEORefreshNotificationEvent(CEONotificationType::GAMER_RETIRE, -1));
    listen(false);
    setLocked(false);
    // Keeps a summary action that fires after the exit from running the match check; the next
    // OnEnter opens it again.
    _nextMatchChecked = true;
    // The summaries answer only the night: one left open when the night is led away (a
    // tutorial's end showing the morning's match) would stand over the day with dead buttons.
    for (ui::GUIType summary : {ui::GUIType::CEO_DAY_SUMMARY, ui::GUIType::CEO_WEEK_SUMMARY})
        if (core::screens().isOpen(summary)) core::screens().close(summary);
}

}  // namespace club
