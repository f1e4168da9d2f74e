/*
 * Runs one actor's named states. A request enters through ChangeState, which defers it, refuses it
 * or passes it to PerformStateChange; finishChange then does the exit, the entry and the change
 * event. If either state asks for a transition, finishChange waits in a callback handed to the
 * screen. The machine owns its states in a map and remembers the current and previous ones by
 * name, so pointers are looked up when needed. Updates and events are forwarded to the current
 * state.
 */
#include "core/state/h_state_machine.h"

#include "core/ports/core_ports.h"

#include <utility>

#include "core/state/state_events.h"

namespace core {

namespace {

const char* setInitialPrefix(HStateMachine::MachineType type) {
    switch (type) {
        case HStateMachine::MachineType::PLAYER:
            return "<color=Cyan>Set Initial State PLAYER: ";
        case HStateMachine::MachineType::TEAM_MEMBER:
            return "<color=green>Set Initial State TEAM MEMBER: ";
        case HStateMachine::MachineType::STAFF_MEMBER:
            return "<color=yellow>Set Initial State STAFF MEMBER: ";
    }
    return "";
}

const char* changingPrefix(HStateMachine::MachineType type) {
    switch (type) {
        case HStateMachine::MachineType::PLAYER:
            return "<color=Cyan>Changing state PLAYER from: ";
        case HStateMachine::MachineType::TEAM_MEMBER:
            return "<color=green>Changing state TEAM MEMBER from: ";
        case HStateMachine::MachineType::STAFF_MEMBER:
            return "<color=yellow>Changing state STAFF MEMBER from: ";
    }
    return "";
}

}  // namespace

HStateMachine::HStateMachine(MachineType machineType, int idPlayer)
    : machineType(machineType), idPlayer(idPlayer) {
    // Uses the announcing setter, so building a machine already raises StateLockedEvent with
    // false.
    setLocked(false);
}

// A curtain handler may still be held by the screen at this point; it shares this flag and returns
// early instead of touching the destroyed machine.
HStateMachine::~HStateMachine() {
    *alive_ = false;
}

BaseState* HStateMachine::AddState(std::unique_ptr<BaseState> state) {
    if (!state) return nullptr;
    auto name = state->GetName();
    // The name is reserved with a null pointer and ownership moves in only if the name was new.
    // Otherwise the state passed in is destroyed on return, so callers must go on with the
    // returned pointer.
    auto [it, inserted] = m_stateList.try_emplace(name, nullptr);
    if (inserted) it->second = std::move(state);
    return it->second.get();
}

BaseState* HStateMachine::GetState(const std::string& name) const {
    auto it = m_stateList.find(name);
    return it == m_stateList.end() ? nullptr : it->second.get();
}

BaseState* HStateMachine::GetCurrentState() const {
    return m_currentState.empty() ? nullptr : GetState(m_currentState);
}

BaseState* HStateMachine::GetPreviousState() const {
    return m_previousState.empty() ? nullptr : GetState(m_previousState);
}

// Takes effect only while no state is current. It checks neither lock nor priority and raises no
// change event.
void HStateMachine::SetInitialState(const std::string& name, const BaseEventPtr& injectedEvent) {
    if (!m_currentState.empty()) return;
    m_currentState = name;
    // Both names start equal, so GetPreviousState gives the initial state until a change happens.
    m_previousState = name;
    engine::Log::info(setInitialPrefix(machineType) + name + "</color>");
    BaseState* state = GetState(name);
    if (!state) {
        engine::Log::error("No state registered as " + name);
        return;
    }
    if (injectedEvent) state->InjectValues(injectedEvent);
    state->OnEnter();
}

void HStateMachine::ChangeState(const std::string& nextState, StateChangeReason reason,
                                bool forceFinishPreviousState, const BaseEventPtr& injectedEvent) {
    if (m_currentState.empty()) {
        SetInitialState(nextState, injectedEvent);
        return;
    }
    BaseState* next = GetState(nextState);
    if (!next) {
        engine::Log::error("No state registered as " + nextState);
        return;
    }
    // Judged once the change under way is done, against the state it enters.
    if (exiting_) {
        // There is one slot: a second request during the same exit replaces the first.
        changeAfterExit_ =
            DeferredChange{nextState, reason, forceFinishPreviousState, injectedEvent};
        return;
    }
    // A forced change skips the lock and priority tests, so it is not refused or queued. Forcing
    // the state already current runs its exit and entry again.
    if (forceFinishPreviousState) {
        if (nextState == m_currentState)
            engine::Log::warning("exit state is the same as the new state");
        PerformStateChange(nextState, injectedEvent);
        return;
    }
    BaseState* current = GetCurrentState();
    if (current && current->Locked()) {
        engine::Log::info("State " + m_currentState + " is LOCKED so no change to : " + nextState);
        refuse(nextState, reason);
        return;
    }
    // Without a registered current state the change counts as unlocked, with priority 0 to beat.
    int currentPriority = current ? current->Priority : 0;
    // Equal priority is enough: against a current 2, a next state of 2 or 3 gets in and a 1 is
    // refused.
    if (next->Priority >= currentPriority) {
        PerformStateChange(nextState, injectedEvent);
        return;
    }
    engine::Log::info("State " + m_currentState + " has a higher priority to state " + nextState +
                      ". So there WON'T be a state change");
    refuse(nextState, reason);
}

void HStateMachine::refuse(const std::string& nextState, StateChangeReason reason) {
    // Only refused story changes are remembered; action and random requests are dropped.
    if (reason == StateChangeReason::STORY_EVENT) m_stateQueue.push_back(nextState);
}

void HStateMachine::PerformStateChange(const std::string& nextState,
                                       const BaseEventPtr& injectedEvent) {
    // Done before the curtain branch, so for a curtain change it happens at the request and not
    // when the curtain has closed.
    if (idPlayer == 1) base::port<core::StoryPlayerPort>().AutorizeInteractingPropChange();
    BaseState* oldState = GetCurrentState();
    BaseState* newState = GetState(nextState);
    if (!newState) return;
    if ((oldState && oldState->WithTransition) || newState->WithTransition) {
        runCurtainTransition(nextState, injectedEvent);
        return;
    }
    engine::Log::info(changingPrefix(machineType) + m_currentState + " to : " + nextState +
                      "</color>");
    finishChange(oldState, newState, nextState, injectedEvent, false);
}

void HStateMachine::runCurtainTransition(const std::string& nextState,
                                         const BaseEventPtr& injectedEvent) {
    // The state current now is the one left when the curtain has closed.
    std::weak_ptr<bool> alive = alive_;
    BaseState* oldState = GetCurrentState();
    // The handler may run after this call has returned, so it copies its values. The raw oldState
    // stays valid as long as the machine lives, because states are not removed from the map; hence
    // the alive test comes first.
    auto onClosed = [this, alive, oldState, nextState, injectedEvent] {
        auto token = alive.lock();
        if (!token || !*token) return;
        BaseState* newState = GetState(nextState);
        if (!newState) return;
        if (machineType == MachineType::PLAYER)
            engine::Log::info("Changing state from: " + m_currentState + " to : " + nextState);
        finishChange(oldState, newState, nextState, injectedEvent, true);
        // Comes after finishChange, so exit, entry and change event have run before the curtain is
        // told to hide.
        if (newState->GetName() != kCurtainKeepingState)
            base::port<core::ScreenPort>().CurtainHide();
    };
    base::port<core::ScreenPort>().CurtainShow(std::move(onClosed));
}

void HStateMachine::finishChange(BaseState* oldState, BaseState* newState,
                                 const std::string& nextState, const BaseEventPtr& injectedEvent,
                                 bool behindCurtain) {
    // While OnExit runs, both names still give the old state. The new name is set before
    // InjectValues and OnEnter, so the new state finds itself current.
    m_previousState = m_currentState;
    if (oldState) {
        // Covers the exit alone: a ChangeState made from OnEnter or by a listener of the change
        // event is judged at once.
        exiting_ = true;
        oldState->OnExit();
        exiting_ = false;
    }
    m_currentState = nextState;
    if (behindCurtain) LastStateInitiatedTransition = true;
    if (injectedEvent) newState->InjectValues(injectedEvent);
    newState->OnEnter();
    // Raised after OnEnter, so listeners meet a state that has already been entered.
    raiseChangeEvent(oldState, newState);
    if (changeAfterExit_) {
        // Moved out and cleared before the call, because ChangeState can fill the slot again.
        DeferredChange change = std::move(*changeAfterExit_);
        changeAfterExit_.reset();
        ChangeState(change.nextState, change.reason, change.forced, change.injectedEvent);
    }
}

void HStateMachine::raiseChangeEvent(BaseState* oldState, BaseState* newState) {
    std::string oldName = oldState ? oldState->GetName() : std::string();
    // Asked after the old state's exit. With no old state the event carries an empty name and
    // true.
    bool hasArrived = oldState ? oldState->HasArrived() : true;
    if (machineType == MachineType::PLAYER) {
        PlayerChangeStateEvent e(oldName, newState->GetName(), hasArrived);
        GameMode_EventManager::TriggerEvent(e);
    } else {
        // Team and staff machines share this event type; idPlayer tells listeners whose machine
        // changed.
        TMChangeStateEvent e(idPlayer, oldName, newState->GetName(), hasArrived);
        GameMode_EventManager::TriggerEvent(e);
    }
}

void HStateMachine::OnEnter() {
    if (auto* s = GetCurrentState()) s->OnEnter();
}

void HStateMachine::OnUpdate(float dt) {
    if (auto* s = GetCurrentState()) s->OnUpdate(dt);
}

void HStateMachine::OnExit() {
    if (auto* s = GetCurrentState()) s->OnExit();
}

void HStateMachine::ManageEvent(const BaseEventPtr& e) {
    if (m_stateList.empty() || m_currentState.empty()) return;
    if (auto* s = GetState(m_currentState)) s->ManageEvent(e);
}

}  // namespace core
