#pragma once

#include <memory>
#include <string>

#include "base/events/base_event.h"
#include "core/state/h_state_machine.h"
#include "data/time/calendar_date.h"
#include "engine/core/object.h"

namespace house {
class GamePropBase;
}

namespace core {

class CalendarEvent;
class CameraAnchor;

// The controller on the player's pawn: owns the player's state machine, ticks it, answers state
// queries, keeps one event across a scene load and starts scripted calls of the calendar.
class PlayerControllerBase : public engine::Component {
  public:
    // The point of the pawn that carries the scene's audio listener; set on the pawn's asset.
    engine::Ref<engine::GameObject> audioListener_Anchor;
    // One event kept for the player of the next scene.
    static inline BaseEventPtr PendingInitEvent;

    ~PlayerControllerBase() override;

    void start() override { Init(); }
    void update() override;
    void onDestroy() override;

    // Registers the derived controller's states and prepares it.
    virtual void InitPlayer(int playerID) = 0;
    // The derived controller's handling of actor events.
    virtual void ManageEvent(const BaseEventPtr& eEvent) = 0;

    // Hooks through which other parts act on the player; nothing in the base.
    virtual void SetInteractingProp(house::GamePropBase* interactingGP) { (void)interactingGP; }
    virtual void ClearPendingProp() {}
    virtual void WarpTo(engine::Transform* destiny) { (void)destiny; }
    virtual void SetTalkStyle(int playeranim) { (void)playeranim; }
    virtual void SetTrigger(const std::string& trigger) { (void)trigger; }
    virtual void LookAtMe(engine::Transform* destiny) { (void)destiny; }
    virtual engine::Transform* GetTransform() { return nullptr; }
    // What the camera asks of the player: the prop in use and the third-person anchor; none in
    // the base.
    virtual house::GamePropBase* GetInteractingProp() const { return nullptr; }
    virtual CameraAnchor* ThirdPersonCameraAnchor() const { return nullptr; }

    // The machine, InitPlayer, the audio listener under its anchor, the calendar listener.
    void Init();
    void SetInitialState(const std::string& stateName);
    BaseState* GetState(const std::string& stateName) const;
    static void SetScenePendingEvent(const BaseEventPtr& eEvent) { PendingInitEvent = eEvent; }
    // Hands the stored event to ManageEvent once.
    void ResolvePendingEvent();
    void ChangeState(const std::string& nextState,
                     StateChangeReason reason = StateChangeReason::ACTION,
                     bool forceFinishPreviousState = false,
                     const BaseEventPtr& injectedEvent = nullptr);

    bool IsPlayerStateLocked() const;
    bool IsInState(const std::string& stateName) const;
    bool IsPreviousState(const std::string& stateName) const;
    std::string GetCurrentStateName() const;
    void ManageStopTaskRequest();
    // Hides the curtain once after a change that ran behind it.
    void ResolveStateInitiatedTransition();

    // The player's (the manager's) name: the data manager's player name.
    std::string GetPlayerName() const;
    // The saved "character_bio_id", cut towards zero; a missing key is created with 0.
    static int GetPlayerId();

    void OnCalendarEvent(CalendarEvent& e);
    // Asks the derived controller for the scripted call of that entry type, when there is one.
    void StartSuperBlockingCall(CalendarDateType type);

  protected:
    std::unique_ptr<HStateMachine> m_stateMachine;

  private:
    void stopListening();
    bool listeningToCalendar_ = false;
};

}  // namespace core
