#pragma once

// A member at his training seat while the club plays a match: the seat turns daily, and he takes
// it when his idle animation starts.

#include <string>

#include "characters/animation/animation_events.h"
#include "club/house/game_prop_area_base.h"
#include "club/house/tm_state_base.h"

namespace house {

class TMState_PlayMatch : public TMState_Base {
  public:
    static constexpr const char* Name = "TeamPlayMatch";

    TMState_PlayMatch() { Reset(); }
    ~TMState_PlayMatch() override;

    std::string GetName() const override { return Name; }
    void OnEnter() override;
    // A restored game: locked, nothing put away, no seat taken.
    void OnEnterDirect() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;

    // The lock released, the area's passive look and back to the idle area.
    void StopTeamTask();
    // Any own event clears the triggers; the idle animation's start seats the member.
    void OnAnimatorEvent(AnimatorEvent& e);

    // 0 to 4: the seat of today.
    int animationPositionIndex = 0;
    engine::Ref<GamePropAreaBase_CEO> usedAreaBase;

  private:
    void registerMatchHandler();
    void unregisterMatchHandler();
    void placeAtTrainingSeat();
};

}  // namespace house
