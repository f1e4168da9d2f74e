/*
 * Connects the player to a state machine, the calendar and the game's events. Init builds the
 * machine and starts listening; until then state requests do nothing and state queries answer
 * false, null or an empty name. Pending events, stop requests and story calls all go through
 * ManageEvent. The calendar listener is registered with this object's address, so it must be
 * removed before the object goes.
 */
#include "core/player/player_controller_base.h"

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/time_events.h"
#include "core/game_mode/game_mode_base.h"
#include "core/ports/core_ports.h"
#include "core/scene/world_info_game_mode.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/story/story_state.h"
#include "engine/core/runtime.h"

namespace core {

PlayerControllerBase::~PlayerControllerBase() {
    stopListening();
}

// May run again: the machine is kept, with the id it was first built with, and the calendar is not
// listened to twice, but InitPlayer is called each time.
void PlayerControllerBase::Init() {
    int id = GetPlayerId();
    if (!m_stateMachine)
        m_stateMachine = std::make_unique<HStateMachine>(HStateMachine::MachineType::PLAYER, id);
    // The machine exists by now, so SetInitialState takes effect when called from InitPlayer.
    InitPlayer(id);
    GameMode_Base* mode = GM::Get();
    World_Info_GameMode* info = mode ? mode->worldInfoParent : nullptr;
    // The listener is hung under the player's anchor so that it moves along with the player. Any
    // missing piece skips this step and the rest of Init goes on.
    if (info && info->audioListener && audioListener_Anchor) {
        engine::Transform& listener = info->audioListener->transform();
        listener.setParent(&audioListener_Anchor->transform(), false);
        Extensions::GoToZero(listener);
    }
    if (!listeningToCalendar_) {
        GameMode_EventManager::AddListener<CalendarEvent>(this,
                                                          &PlayerControllerBase::OnCalendarEvent);
        listeningToCalendar_ = true;
    }
}

void PlayerControllerBase::update() {
    if (m_stateMachine) m_stateMachine->OnUpdate(engine::Runtime::get().deltaTime());
}

void PlayerControllerBase::onDestroy() {
    stopListening();
}

// Called from both onDestroy and the destructor; the flag turns the second call into nothing.
void PlayerControllerBase::stopListening() {
    if (!listeningToCalendar_) return;
    GameMode_EventManager::RemoveListener<CalendarEvent>(this,
                                                         &PlayerControllerBase::OnCalendarEvent);
    listeningToCalendar_ = false;
}

void PlayerControllerBase::SetInitialState(const std::string& stateName) {
    if (m_stateMachine) m_stateMachine->SetInitialState(stateName);
}

BaseState* PlayerControllerBase::GetState(const std::string& stateName) const {
    return m_stateMachine ? m_stateMachine->GetState(stateName) : nullptr;
}

void PlayerControllerBase::ResolvePendingEvent() {
    if (!PendingInitEvent) return;
    // The member is emptied before the event is handled, so a new pending event set during
    // handling is kept, and a nested call does not handle the same one twice.
    BaseEventPtr pending = std::move(PendingInitEvent);
    PendingInitEvent.reset();
    ManageEvent(pending);
}

void PlayerControllerBase::ChangeState(const std::string& nextState, StateChangeReason reason,
                                       bool forceFinishPreviousState,
                                       const BaseEventPtr& injectedEvent) {
    if (m_stateMachine)
        m_stateMachine->ChangeState(nextState, reason, forceFinishPreviousState, injectedEvent);
}

// Without a machine or a current state the player counts as unlocked.
bool PlayerControllerBase::IsPlayerStateLocked() const {
    BaseState* current = m_stateMachine ? m_stateMachine->GetCurrentState() : nullptr;
    return current && current->Locked();
}

bool PlayerControllerBase::IsInState(const std::string& stateName) const {
    BaseState* current = m_stateMachine ? m_stateMachine->GetCurrentState() : nullptr;
    return current && current->GetName() == stateName;
}

bool PlayerControllerBase::IsPreviousState(const std::string& stateName) const {
    BaseState* previous = m_stateMachine ? m_stateMachine->GetPreviousState() : nullptr;
    return previous && previous->GetName() == stateName;
}

std::string PlayerControllerBase::GetCurrentStateName() const {
    BaseState* current = m_stateMachine ? m_stateMachine->GetCurrentState() : nullptr;
    return current ? current->GetName() : std::string();
}

void PlayerControllerBase::ManageStopTaskRequest() {
    ManageEvent(std::make_shared<ClickedStopTaskEvent>());
}

void PlayerControllerBase::ResolveStateInitiatedTransition() {
    if (!m_stateMachine || !m_stateMachine->LastStateInitiatedTransition) return;
    // Cleared before the curtain is hidden, so each transition marked by a state hides it once.
    m_stateMachine->LastStateInitiatedTransition = false;
    base::port<core::ScreenPort>().CurtainHide();
}

std::string PlayerControllerBase::GetPlayerName() const {
    GameMode_DataManager* dm = DM::Get();
    return dm ? dm->GetPlayerName() : std::string();
}

// Gives 0 when the history sheet has no such entry.
int PlayerControllerBase::GetPlayerId() {
    auto sheet = GameMode_DataManager::GetPlayerHistorySheet("character_bio_id");
    return sheet ? static_cast<int>(sheet->Value) : 0;
}

// Null entries and other date types are passed over; each matching entry starts its own call.
void PlayerControllerBase::OnCalendarEvent(CalendarEvent& e) {
    for (const CalendarDatePtr& entry : e.calendarDates)
        if (entry && entry->eventType == CalendarDateType::NEXT_HISTORY_MATCH)
            StartSuperBlockingCall(CalendarDateType::NEXT_HISTORY_MATCH);
}

void PlayerControllerBase::StartSuperBlockingCall(CalendarDateType type) {
    auto call = DB::DAO::History_Future_Calls->getBycalendarType(enumName(type));
    // A row with caller 0 or no dialogue name raises no event, and neither does a type without a
    // row.
    if (call && call->callerId != 0 && !call->dialogueName.empty())
        ManageEvent(std::make_shared<SuperCallEvent>());
}

}  // namespace core
