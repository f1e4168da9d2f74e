#pragma once

// The club manager's controller: owns the manager's flow machine, routes the flow events to its
// states, watches the night window on every clock tick, keeps the hub's alert queue and the flag
// that allows saving.

#include <deque>
#include <memory>
#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "core/player/player_controller_base.h"
#include "core/state/h_state_machine.h"

namespace core {
class TimeTickEvent;
}

namespace engine {
class Transform;
}

namespace house {
class GamePropBase;
}

namespace club {

class PlayerControllerCEO : public core::PlayerControllerBase {
  public:
    static inline bool m_showIntroHouse = false;
    static inline bool m_IntroHouseEnd = false;

    // The controller of the running club scene; none without one.
    static PlayerControllerCEO* Current();

    ~PlayerControllerCEO() override;

    void onDestroy() override;

    // Creates the machine when absent, the alert queue, registers the flow states and listens to
    // the clock's ticks. Sets no state.
    void InitPlayer(int playerID) override;
    void ManageEvent(const core::BaseEventPtr& e) override;

    core::HStateMachine* stateMachine() const { return m_stateMachine.get(); }
    // The current flow state's name; empty without one.
    std::string CurrentStateName() const;

    void OnTimetick(core::TimeTickEvent& e);
    bool HasToForceSleep() const;
    // Whether an action of that many game minutes, started now, still fits.
    bool CanExecuteAction(float actionDuration) const;
    bool ExecuteTeamTask(const DB::CCeo_List_Team_TasksPtr& teamTask);
    bool ExecuteTeamTrain(const std::shared_ptr<CEOTrainTacticSelectedEvent>& e);

    void AddPendingAlertText(const std::string& title, const std::string& desc, bool has_cancel,
                             CEOShowAlertEvent::Callback callback);
    // The first queued alert, taken out; none when the queue is empty.
    CEOShowAlertEventPtr GetPendingAlertText();

    bool canSaveGameInIdle() const { return canSave; }
    void setGameSaveable(bool saveable) { canSave = saveable; }

    void SetInteractingProp(house::GamePropBase* prop) override { interactingGP = prop; }
    house::GamePropBase* interactingProp() const { return interactingGP; }

    // Acts on the manager's body, the club's CEO staff member; nothing without one.
    void WarpTo(engine::Transform* target) override;
    void SetTalkStyle(int style) override;
    void SetTrigger(const std::string& trigger) override;
    void LookAtMe(engine::Transform* target) override;
    engine::Transform* GetTransform() override;

    static void resetStatics();

  private:
    void change(const std::string& state, bool forced, const core::BaseEventPtr& injected);
    bool routeFirstStage(const core::BaseEventPtr& e);
    void routeSecondStage(const core::BaseEventPtr& e);

    house::GamePropBase* interactingGP = nullptr;
    std::unique_ptr<std::deque<CEOShowAlertEventPtr>> _pendingAlertText;
    bool canSave = true;
    bool listening_ = false;
};

}  // namespace club
