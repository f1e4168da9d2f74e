#pragma once

// The base of a staff member's behaviour states: the owner, the arrival and start flags, the
// hearing of the owner's own animator events while a state listens, and the way back to Idle.

#include <string>

#include "characters/animation/animation_events.h"
#include "core/state/base_state.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}  // namespace engine

namespace house {

class CEOStaffMember;

class SMState_Base : public core::BaseState {
  public:
    SMState_Base();
    ~SMState_Base() override;

    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override;
    // A walk's arrival runs OnArrive; other events are the states' own.
    void ManageEvent(const core::BaseEventPtr& e) override;
    bool HasArrived() override { return hasArrived; }

    // Binds the state to its staff member; never changed afterwards.
    virtual void Init(CEOStaffMember* staff);
    // The entry of a state restored from a save.
    virtual void OnEnterDirect();
    virtual void OnArrive();
    virtual void OnAnimationFinished() {}
    virtual void Reset();

    // Walks to the point and turns there; the arrival comes back as an event.
    void MoveTowards(const engine::Vec3& position, const engine::Quat& rotation);
    // Sends the staff member to Idle at once, with an idle order pending there.
    void GoToIdleArea();
    // The lock off, then GoToIdleArea: the reaction of the working states to a stop order.
    void StopTeamTask();

    // A plain flag: no StateLockedEvent for staff states.
    void setLocked(bool locked) { setLockedQuietly(locked); }
    // The owner; none once it is gone.
    CEOStaffMember* staffMember() const { return staffMember_.get(); }
    bool hasArrived = false;
    bool started = false;

  protected:
    // While listening, the owner's own animator events reach OnOwnAnimatorEvent.
    void listenToAnimator();
    void stopListeningToAnimator();
    virtual void OnOwnAnimatorEvent(AnimatorEvent&) {}
    bool isOwnAnimatorEvent(const AnimatorEvent& e) const;
    static bool is(const AnimatorEvent& e, AnimatorEvent::AnimatorEventType kind,
                   AnimationListenerType listener) {
        return e.animatorEventType == kind && e.listenerType == listener;
    }

    // The character's animator, or none.
    engine::Animator* body() const;
    void setTrigger(const std::string& trigger) const;
    void setVariable(const std::string& variable, bool value) const;
    void forcePlayState(const std::string& state) const;
    void resetAllTriggers() const;
    // The character's root object shown or hidden.
    void setRootActive(bool active) const;
    // The character placed at the point and turned half a turn about the vertical axis there.
    void warpTurnedAround(engine::Transform* point) const;
    // The object's name, as the log lines give it.
    std::string ownerName() const;
    // The current game hour as text ("" without a clock).
    static std::string currentHour();

  private:
    void OnAnimatorEvent(AnimatorEvent& e);

    engine::Ref<CEOStaffMember> staffMember_;
    bool listening_ = false;
};

}  // namespace house
