/*
 * Turns game events into changes of the club manager's flow state. ManageEvent tests an event
 * against two lists of types, asks the machine for the matching state and then passes the same
 * event to the machine itself. Clock ticks arrive through a listener that InitPlayer adds and
 * onDestroy or the destructor removes; in the idle state they end the day once the night window is
 * open. InitPlayer has to run before events are routed, since it builds the machine and registers
 * the states. Calls on the manager's body, such as WarpTo, look up the CEO staff member afresh
 * each time.
 */
#include "club/flow/player_controller_ceo.h"

#include <typeindex>

#include "base/events/event_manager.h"
#include "club/flow/ceo_flow_states.h"
#include "club/flow/ceo_screen_states.h"
#include "club/flow/ceo_state_wardrobe_npc.h"
#include "club/flow/flow_ports.h"
#include "club/game_mode_ceo_team.h"
#include "club/house/ceo_staff_member.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/club/sponsor_events.h"
#include "data/club/team_tasks.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace club {
namespace {

// Not owning. InitPlayer sets it, and a controller being destroyed clears it only if it still
// points to itself, so an old controller that dies late cannot wipe out its successor.
PlayerControllerCEO* s_current = nullptr;

using core::is;

// The cast drops any fraction, so a balance value of 7.5 would read as hour 7.
int balanceHour(const DB::CCeo_GameBalanceDAO::Key DB::CCeo_GameBalanceDAO::*key) {
    return static_cast<int>((*DB::DAO::Ceo_GameBalance.*key).value());
}

// A state's Init runs before its controller pointer is set, so Init must not use it. The machine
// takes over ownership of the state.
template <class State>
void registerState(core::HStateMachine& machine, PlayerControllerCEO& owner) {
    auto state = std::make_unique<State>();
    state->Init();
    state->controller = &owner;
    machine.AddState(std::move(state));
}

// Can be null, both without a running club team mode and without a CEO staff member, so callers
// have to test the result.
house::CEOStaffMember* managerBody() {
    GameMode_CEOTeam* team = GameMode_CEOTeam::Get();
    return team ? team->GetStaffByType(CEOStaffType::CEO, false) : nullptr;
}

}  // namespace

PlayerControllerCEO* PlayerControllerCEO::Current() {
    return s_current;
}

// Forgets the current controller without destroying it or removing its tick listener.
void PlayerControllerCEO::resetStatics() {
    s_current = nullptr;
    m_showIntroHouse = false;
    m_IntroHouseEnd = false;
}

PlayerControllerCEO::~PlayerControllerCEO() {
    // Covers a controller destroyed without onDestroy; after onDestroy the flag is false and the
    // listener is not removed twice.
    if (listening_)
        core::GameMode_EventManager::RemoveListener<core::TimeTickEvent>(
            this, &PlayerControllerCEO::OnTimetick);
    if (s_current == this) s_current = nullptr;
}

void PlayerControllerCEO::onDestroy() {
    core::PlayerControllerBase::onDestroy();
    if (listening_) {
        core::GameMode_EventManager::RemoveListener<core::TimeTickEvent>(
            this, &PlayerControllerCEO::OnTimetick);
        listening_ = false;
    }
    if (s_current == this) s_current = nullptr;
}

void PlayerControllerCEO::InitPlayer(int playerID) {
    // The flag doubles as the mark of a finished set-up: a repeated call returns here, before it
    // could register the states a second time.
    if (listening_) return;
    // A machine that already exists is kept, and playerID is then not used.
    if (!m_stateMachine)
        m_stateMachine = std::make_unique<core::HStateMachine>(
            core::HStateMachine::MachineType::PLAYER, playerID);
    if (!_pendingAlertText)
        _pendingAlertText = std::make_unique<std::deque<CEOShowAlertEventPtr>>();
    core::HStateMachine& machine = *m_stateMachine;
    // The routes below ask for states by name, so any state they can ask for has to be registered
    // here.
    registerState<CEOState_Idle>(machine, *this);
    registerState<CEOState_IdleInterSeason>(machine, *this);
    registerState<CEOState_TeamTaskInfo>(machine, *this);
    registerState<CEOState_TeamTask>(machine, *this);
    registerState<CEOState_ShowGenericGUI>(machine, *this);
    registerState<CEOState_ShowHireStaffGUI>(machine, *this);
    registerState<CEOState_ShowTMGUI>(machine, *this);
    registerState<CEOState_ShowAlert>(machine, *this);
    registerState<CEOState_PlayMatch>(machine, *this);
    registerState<CEOState_TeamSleep>(machine, *this);
    registerState<CEOState_TeamTrain>(machine, *this);
    registerState<CEOState_Prompter>(machine, *this);
    registerState<CEOState_GameOver>(machine, *this);
    registerState<CEOState_SeasonEnd>(machine, *this);
    registerState<CEOState_SeasontimeLapse>(machine, *this);
    registerState<CEOState_SeasonStart>(machine, *this);
    registerState<CEOState_TeamEvent>(machine, *this);
    registerState<CEOState_PreseasonSkipDay>(machine, *this);
    registerState<CEOState_Negotiation>(machine, *this);
    registerState<CEOState_Renew>(machine, *this);
    registerState<CEOState_CreateTeam>(machine, *this);
    registerState<CEOState_SelectTeam>(machine, *this);
    registerState<CEOState_Customizer>(machine, *this);
    registerState<CEOState_ManagerStart>(machine, *this);
    registerState<CEOState_Presentacion>(machine, *this);
    registerState<CEOState_CeoMatch>(machine, *this);
    registerState<CEOState_EchelonsFinances>(machine, *this);
    registerState<CEOState_TournamentIdle>(machine, *this);
    registerState<CEOState_PlayMatchTournament>(machine, *this);
    registerState<CEOState_OfficeMetting>(machine, *this);
    registerState<CEOState_PreSeasonStart>(machine, *this);
    registerState<CEOState_PeopleWaitingOutside>(machine, *this);
    registerState<CEOState_SpecialCharacterVisit>(machine, *this);
    registerState<CEOState_GenerateGamers>(machine, *this);
    registerState<CEOState_WardrobeNPC>(machine, *this);
    if (!listening_) {
        core::GameMode_EventManager::AddListener<core::TimeTickEvent>(
            this, &PlayerControllerCEO::OnTimetick);
        listening_ = true;
    }
    // Published last: Current() gives out this controller only once its machine and states are in
    // place.
    s_current = this;
}

std::string PlayerControllerCEO::CurrentStateName() const {
    return m_stateMachine ? m_stateMachine->currentStateName() : std::string();
}

// Uses the machine without a null test; ManageEvent has checked it before either routing stage
// gets here.
void PlayerControllerCEO::change(const std::string& state, bool forced,
                                 const core::BaseEventPtr& injected) {
    m_stateMachine->ChangeState(state, core::StateChangeReason::ACTION, forced, injected);
}

// The tests run in order and the first match decides. False means that no branch matched; true
// does not promise a change, since the finances branch matches during the night and leaves the
// state alone.
bool PlayerControllerCEO::routeFirstStage(const core::BaseEventPtr& e) {
    // Read before any change, so the tests below compare with the state in which the event
    // arrived.
    const std::string current = CurrentStateName();
    if (is<core::SuperCallEvent>(e)) {
        change(CEOState_Idle::Name, true, nullptr);
    } else if (is<core::StopTaskEvent>(e)) {
        // The tournament scene is tested first, so the season does not matter there. Elsewhere the
        // season decides, and without a data manager the manager goes to the idle state between
        // seasons.
        core::GameMode_DataManager* data = core::DM::Get();
        if (core::SceneLoader::ActualScene() == core::SceneType::CEO_TOURNAMENT)
            change(CEOState_TournamentIdle::Name, true, nullptr);
        else if (data && data->isSeasonActive())
            change(CEOState_Idle::Name, true, nullptr);
        else
            change(CEOState_IdleInterSeason::Name, true, nullptr);
    } else if (is<CEOPeopleWaitingOutsideEvent>(e)) {
        change(CEOState_PeopleWaitingOutside::Name, false, e);
    } else if (is<CEOShowGenericGUIEvent>(e) || is<CEOShowTutorialEvent>(e)) {
        change(CEOState_ShowGenericGUI::Name, false, e);
    } else if (is<CEOShowGUIHireStaffEvent>(e)) {
        change(CEOState_ShowHireStaffGUI::Name, false, e);
    } else if (is<CEOShowAlertEvent>(e)) {
        change(CEOState_ShowAlert::Name, true, e);
    } else if (is<CEOTeamSleepEvent>(e) && current != CEOState_PlayMatch::Name &&
               current != CEOState_SeasonEnd::Name) {
        // The current state is part of this test, so a sleep event that arrives during PlayMatch
        // or SeasonEnd does not take this branch and interrupts neither.
        change(CEOState_TeamSleep::Name, true, nullptr);
    } else if (is<CEOForceGameOverScreenEvent>(e)) {
        change(CEOState_GameOver::Name, true, e);
    } else if (is<CEOShowEndSeasonEvent>(e)) {
        change(CEOState_SeasonEnd::Name, true, nullptr);
    } else if (is<CEOShowTimeLapseSeasonEvent>(e)) {
        change(CEOState_SeasontimeLapse::Name, true, nullptr);
    } else if (is<CEOShowStartSeasonEvent>(e)) {
        change(CEOState_SeasonStart::Name, true, nullptr);
    } else if (is<CEOPreseasonSkipDayEvent>(e)) {
        change(CEOState_PreseasonSkipDay::Name, true, nullptr);
    } else if (is<CEOEcheleonsFinancesEvent>(e)) {
        // The night settles whole first: it holds the rescue and hands it on when it ends.
        if (current != CEOState_TeamSleep::Name) change(CEOState_EchelonsFinances::Name, true, e);
    } else if (is<CEOShowStartPreseasonEvent>(e)) {
        change(CEOState_PreSeasonStart::Name, true, nullptr);
    } else {
        return false;
    }
    return true;
}

// Goes by the event's type alone, without looking at the current state; a type not listed here
// changes nothing.
void PlayerControllerCEO::routeSecondStage(const core::BaseEventPtr& e) {
    if (is<ScreenTeamTaskInfoEvent>(e)) {
        change(CEOState_TeamTaskInfo::Name, false, e);
    } else if (is<TeamTaskEvent>(e)) {
        change(CEOState_TeamTask::Name, true, e);
    } else if (is<CEOTrainTacticSelectedEvent>(e)) {
        change(CEOState_TeamTrain::Name, true, e);
    } else if (is<CEOShowTMGUIEvent>(e)) {
        change(CEOState_ShowTMGUI::Name, false, e);
    } else if (is<CEOPlayMatchEvent>(e)) {
        // The match type carried by the event picks the state, and the cast relies on the type
        // test of this branch.
        bool tournament =
            static_cast<CEOPlayMatchEvent&>(*e).matchType == match::CEOMatchType::TOURNAMENT_MATCH;
        change(tournament ? CEOState_PlayMatchTournament::Name : CEOState_PlayMatch::Name, false,
               e);
    } else if (is<ClickedNPCTalkEvent>(e)) {
        // The event is not injected into the change, but ManageEvent still passes it to the
        // machine afterwards.
        change(CEOState_Prompter::Name, true, nullptr);
    } else if (is<CEOStartSponsorEvent>(e) || is<CEOQuestionGoToSponorEvent>(e)) {
        change(CEOState_TeamEvent::Name, true, e);
    } else if (is<CEOStartRenewGamerEvent>(e)) {
        change(CEOState_Renew::Name, true, e);
    } else if (is<CEOStartMettingEvent>(e)) {
        change(CEOState_OfficeMetting::Name, true, e);
    }
}

void PlayerControllerCEO::ManageEvent(const core::BaseEventPtr& e) {
    if (!e) return;
    if (!m_stateMachine) {
        engine::Log::warning("The manager's controller got an event before it was initialised");
        return;
    }
    // The first stage's result is not used: both stages see the event, so a type listed in both
    // would ask for two changes.
    routeFirstStage(e);
    routeSecondStage(e);
    // Runs for routed and unrouted events alike, so the machine also gets the types that neither
    // stage lists.
    m_stateMachine->ManageEvent(e);
}

// Only the idle state ends the day from a tick. In any other state nothing happens until a later
// tick finds the manager idle and the hour still inside the window.
void PlayerControllerCEO::OnTimetick(core::TimeTickEvent&) {
    if (CurrentStateName() == CEOState_Idle::Name && HasToForceSleep()) flowPort().onDayFinished();
}

// The window includes its first hour and excludes its last: with 2 and 8 in the balance, hours 2
// to 7 force sleep and 8 does not. The first value has to be the smaller one, since the test does
// not wrap around midnight. Without a schedule there is no forced sleep.
bool PlayerControllerCEO::HasToForceSleep() const {
    if (!core::ScheduleManager::Instance) return false;
    int hour = core::ScheduleManager::Instance->CurrentDate().hour();
    return hour >= balanceHour(&DB::CCeo_GameBalanceDAO::gb_Daysleep_Time_punishment_End) &&
           hour < balanceHour(&DB::CCeo_GameBalanceDAO::gb_Daysleep_Time_Wakeup);
}

bool PlayerControllerCEO::CanExecuteAction(float actionDuration) const {
    if (!core::ScheduleManager::Instance) return false;
    float now = core::ScheduleManager::Instance->GetTime();
    // The clock counts in days and the duration in minutes, 1440 to a day, so an action of 120
    // minutes ends about 0.083 later.
    float end = now + actionDuration / 1440.0f;
    // Refuses an action that would run across the start of the next match. At 10.50 with a match
    // at 10.55, 120 minutes would end at about 10.583, so the answer is no. Ending exactly on the
    // match date still fits, and a match dated now or earlier does not block. The sponsor event
    // below follows the same rule.
    if (auto match = DB::Ckyn_league_dataDAO::getMyNextMatch())
        if (now < match->date && end > match->date) return false;
    if (auto sponsorEvent = DB::CCeo_Sponsor_EventDAO::GetNextEvent())
        if (now < sponsorEvent->time && end > sponsorEvent->time) return false;
    // Only the hour in which the action ends is tested. An end after midnight has a small hour
    // that passes the upper limit, and the lower limit catches it: with a lower limit of 2, an end
    // at 1:30 is refused.
    int hour = core::ScheduleManager::GetTimeToDate(end).hour();
    if (hour > balanceHour(&DB::CCeo_GameBalanceDAO::gb_Daysleep_Time_Windows)) return false;
    if (hour < balanceHour(&DB::CCeo_GameBalanceDAO::gb_Daysleep_Time_punishment_End)) return false;
    return true;
}

// False means that the task did not fit and no event was sent. True says only that the event went
// to ManageEvent, not that the task state was entered.
bool PlayerControllerCEO::ExecuteTeamTask(const DB::CCeo_List_Team_TasksPtr& teamTask) {
    engine::Log::warning("NECESITAMOS UN TIME CORRECTO!!!!");
    if (!CanExecuteAction(120)) return false;
    ManageEvent(std::make_shared<TeamTaskEvent>(teamTask));
    return true;
}

bool PlayerControllerCEO::ExecuteTeamTrain(const std::shared_ptr<CEOTrainTacticSelectedEvent>& e) {
    // The training jumps the clock two hours like a task, so it has to fit as a task does.
    if (!CanExecuteAction(CEOState_TeamTask::kTaskMinutes)) return false;
    ManageEvent(e);
    return true;
}

void PlayerControllerCEO::AddPendingAlertText(const std::string& title, const std::string& desc,
                                              bool has_cancel,
                                              CEOShowAlertEvent::Callback callback) {
    // Created here too, so that alerts can be queued before InitPlayer, which keeps a queue that
    // already exists.
    if (!_pendingAlertText)
        _pendingAlertText = std::make_unique<std::deque<CEOShowAlertEventPtr>>();
    _pendingAlertText->push_back(
        std::make_shared<CEOShowAlertEvent>(title, desc, has_cancel, std::move(callback)));
}

CEOShowAlertEventPtr PlayerControllerCEO::GetPendingAlertText() {
    if (!_pendingAlertText || _pendingAlertText->empty()) return nullptr;
    // Alerts leave in the order they were added. The pointer is copied before the pop, so the
    // event outlives its place in the queue.
    CEOShowAlertEventPtr first = _pendingAlertText->front();
    _pendingAlertText->pop_front();
    return first;
}

void PlayerControllerCEO::WarpTo(engine::Transform* target) {
    if (house::CEOStaffMember* body = managerBody()) flowPort().warpTo(*body, target);
}

void PlayerControllerCEO::SetTalkStyle(int style) {
    if (house::CEOStaffMember* body = managerBody()) flowPort().setTalkStyle(*body, style);
}

void PlayerControllerCEO::SetTrigger(const std::string& trigger) {
    if (house::CEOStaffMember* body = managerBody()) flowPort().setTrigger(*body, trigger);
}

void PlayerControllerCEO::LookAtMe(engine::Transform* target) {
    if (house::CEOStaffMember* body = managerBody()) flowPort().lookAtMe(*body, target);
}

// Null without a body, so callers have to test the result.
engine::Transform* PlayerControllerCEO::GetTransform() {
    house::CEOStaffMember* body = managerBody();
    return body ? &body->transform() : nullptr;
}

}  // namespace club

// The game mode's player as the manager's controller.
club::PlayerControllerCEO* core::GameMode_Base::PlayerCEO() const {
    // The cast gives null both when the mode has no player and when its player is another kind of
    // controller.
    return dynamic_cast<club::PlayerControllerCEO*>(m_player);
}
