#pragma once

// The common ground of the disobeying, discussion and office states: locked until their stop,
// placed at an anchor of a house area when the idle animation starts, holding the anchor's hand
// prop, and sent back to the idle area by the stop of the team task.

#include "club/house/member_state_helpers.h"
#include "club/house/tm_state_base.h"
#include "engine/core/object.h"

namespace characters {
class AnimatorEvent;
}  // namespace characters

namespace house {

class ActionAnchorBase;
using characters::AnimatorEvent;
class GamePropAreaBase_CEO;

class TMState_Anchored : public TMState_Base {
  public:
    // These states take nothing from their order unless they say so.
    void InjectValues(const core::BaseEventPtr&) override {}
    // A restored member is locked where he is, not placed again.
    void OnEnterDirect() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;

    void StopTeamTask();
    GamePropAreaBase_CEO* area() const { return usedAreaBase.get(); }

    engine::Ref<GamePropAreaBase_CEO> usedAreaBase;
    HandProp handProp;

  protected:
    // The member's own idle start: triggers cleared, then the state's placement.
    void OnAnimatorEvent(AnimatorEvent& e);
    virtual void OnOwnAnimatorEvent(AnimatorEvent& e) = 0;
    // The member is warped to the anchor, keeps its prop and takes its breaks; the area shows
    // its active decoration.
    template <class Anchor>
    void settleAt(Anchor& anchor) {
        settle(anchor.transform(), anchor);
        handProp.keep(anchor);
    }
    bool isIdleStart(const AnimatorEvent& e) const;
    void registerAnchoredHandler();
    void unregisterAnchoredHandler();

  private:
    void settle(engine::Transform& place, const ActionAnchorBase& timing);
};

}  // namespace house
