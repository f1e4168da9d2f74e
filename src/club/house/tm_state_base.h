#pragma once

// The base of a club member's behaviour states: the owner, arrival and start flags, the clock
// and animator handlers while the state is current, the props animations place on the member,
// the individual task countdown, the return of a member who left the house and the way back to
// the idle area.

#include <optional>
#include <string>

#include "core/state/base_state.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace core {
class TimeTickEvent;
}  // namespace core

namespace characters {
class AnimatorEvent;
}

namespace house {

using characters::AnimatorEvent;
class CEOTeamMember;

class TMState_Base : public core::BaseState {
  public:
    TMState_Base();
    ~TMState_Base() override;

    void OnEnter() override;
    void OnUpdate(float) override {}
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    bool HasArrived() override { return hasArrived; }

    // Binds the state to its member; never changed afterwards.
    virtual void Init(CEOTeamMember* member);
    // The entry of a restored state: as OnEnter, with the work started at once.
    virtual void OnEnterDirect();
    virtual void OnArrive();
    virtual void OnAnimationFinished() {}
    virtual void Reset();
    // While started, runs UpdateValues.
    virtual void OnTimeTick(core::TimeTickEvent& e);
    virtual void UpdateValues() {}
    // The number the saved transform row keeps for this state (the staff type of a speech, the
    // activity of a relax); none for the other states.
    virtual std::optional<int> SavedSubType() const { return std::nullopt; }

    // The member walks to the point and turns there; the arrival comes back as an event.
    void MoveTowards(const engine::Vec3& position, const engine::Quat& rotation);
    // Routes the member to Idle without force, carrying an idle order.
    void GoToIdleArea();
    // The individual task's countdown: one tick off the remaining time, healing at its end.
    void ManageMoodValues();
    void HealMoodValue();
    void FinishIndividualTask();
    // A member who left the house comes back once his return time has passed.
    void CheckReturnTime();
    // The stop of a task: the lock released, the member shown and sent back to the idle area
    // (the state's area, if it used one, shows its passive decoration first).
    void StopTask();
    // The seat of a task area the member takes today: 1 to 5, from his line-up index and the
    // day of the year.
    int SeatIndex() const;

    // A plain flag: no StateLockedEvent for member states.
    void setLocked(bool locked) { setLockedQuietly(locked); }
    // The owner; none once it is gone.
    CEOTeamMember* teamMember() const { return teamMember_.get(); }
    bool hasArrived = false;
    bool started = false;

  protected:
    // Creates and removes the props the animations ask for on the owner.
    void OnAnimatorEvent(AnimatorEvent& e);
    // The event comes from the owner's own animator.
    bool isOwnAnimatorEvent(const AnimatorEvent& e) const;

  private:
    void registerHandlers();
    void unregisterHandlers();
    void spawnProps(const AnimatorEvent& e);
    void despawnProps(const AnimatorEvent& e);

    engine::Ref<CEOTeamMember> teamMember_;
};

}  // namespace house
