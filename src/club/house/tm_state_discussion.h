#pragma once

// A member quarrelling at the discussion area: the first of the two to be placed holds anchor A
// (the animator's "FIGHTER_A"), the second anchor B; the holder of A frees it when he leaves.

#include <string>

#include "club/house/tm_state_anchored.h"

namespace house {

class DiscussionActionAnchor;

class TMState_Discussion : public TMState_Anchored {
  public:
    static constexpr const char* Name = "Discussion";

    TMState_Discussion() { Reset(); }
    ~TMState_Discussion() override;

    std::string GetName() const override { return Name; }
    void OnEnter() override;
    void OnExit() override;

    engine::Ref<DiscussionActionAnchor> discussionAnchor;
    // Kept from the member's last placement: an exit before this entry's placement still frees
    // anchor A when he held it last time.
    bool isfighterA = false;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;
};

}  // namespace house
