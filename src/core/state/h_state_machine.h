#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/util/enum_util.h"
#include "core/state/base_state.h"
#include "engine/core/log.h"

namespace core {

// Why a change is asked for.
VANTARO_ENUM(StateChangeReason, int, ACTION = 0, STORY_EVENT = 1, RANDOM_EVENT = 2);

// The state machine of one actor: named states, one of them current. A machine is a state
// itself, so it can stand where a state is expected.
class HStateMachine : public BaseState {
  public:
    VANTARO_NESTED_ENUM(MachineType, int, PLAYER = 0, TEAM_MEMBER = 1, STAFF_MEMBER = 2);

    // The state that keeps the curtain up after a transition; the player hides it when ready.
    static constexpr const char* kCurtainKeepingState = "Idle";
    static inline const std::string Name = "Base_State_Machine";

    HStateMachine(MachineType machineType, int idPlayer);
    ~HStateMachine() override;

    MachineType machineType;
    // Set when a change has run behind the curtain; the player controller reads and clears it.
    bool LastStateInitiatedTransition = false;
    // Owner: the player's character id, a team member's gamer id or a staff member's id.
    int idPlayer;

    // Registers the state under its name; a name already taken keeps its first state. Returns the
    // state registered under that name.
    BaseState* AddState(std::unique_ptr<BaseState> state);
    BaseState* GetState(const std::string& name) const;

    void SetInitialState(const std::string& name, const BaseEventPtr& injectedEvent = nullptr);
    void ChangeState(const std::string& nextState,
                     StateChangeReason reason = StateChangeReason::ACTION,
                     bool forceFinishPreviousState = false,
                     const BaseEventPtr& injectedEvent = nullptr);

    // Restores a member's saved state: no exit of the old state, no change event; the state's
    // resume entry OnEnterDirect() runs instead of OnEnter().
    template <class MemberState>
    void LoadStateDirect(MemberState* state, const std::string& name,
                         const BaseEventPtr& injectedEvent = nullptr) {
        engine::Log::info("LoadStateDirect : " + name);
        m_previousState = m_currentState;
        m_currentState = name;
        if (!state) return;
        if (injectedEvent) state->InjectValues(injectedEvent);
        state->OnEnterDirect();
    }

    BaseState* GetCurrentState() const;
    BaseState* GetPreviousState() const;
    const std::string& currentStateName() const { return m_currentState; }
    const std::string& previousStateName() const { return m_previousState; }
    // States refused while the reason was STORY_EVENT, oldest first; nothing takes them yet.
    const std::vector<std::string>& stateQueue() const { return m_stateQueue; }

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void ManageEvent(const BaseEventPtr& e) override;
    std::string GetName() const override { return Name; }

  private:
    void PerformStateChange(const std::string& nextState, const BaseEventPtr& injectedEvent);
    void runCurtainTransition(const std::string& nextState, const BaseEventPtr& injectedEvent);
    void finishChange(BaseState* oldState, BaseState* newState, const std::string& nextState,
                      const BaseEventPtr& injectedEvent, bool behindCurtain);
    void raiseChangeEvent(BaseState* oldState, BaseState* newState);
    void refuse(const std::string& nextState, StateChangeReason reason);

    std::string m_currentState;
    std::string m_previousState;
    std::map<std::string, std::unique_ptr<BaseState>> m_stateList;
    std::vector<std::string> m_stateQueue;
    // Lets a pending curtain handler notice that its machine is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // A change asked for while a state is being left (its exit can fire calendar entries that
    // route the flow) waits until the change under way is done, so no state is left twice; it
    // is then judged against the state entered, whose lock and priority hold.
    struct DeferredChange {
        std::string nextState;
        StateChangeReason reason;
        bool forced;
        BaseEventPtr injectedEvent;
    };
    bool exiting_ = false;
    std::optional<DeferredChange> changeAfterExit_;
};

}  // namespace core
