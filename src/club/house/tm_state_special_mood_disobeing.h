#pragma once

// A member in a special mood refusing the club's team task: he holds a seat of the disobeying
// area from his entry to his exit, sits out his mood there and lets his mood's voice loop
// during his mood breaks.

#include <string>

#include "club/house/tm_state_anchored.h"

namespace house {

class DisobeingActionAnchor;
class GamePropDisobeingArea_CEO;

class TMState_SpecialMoodDisobeing : public TMState_Anchored {
  public:
    static constexpr const char* Name = "SpecialMoodDisobeing";

    TMState_SpecialMoodDisobeing() { Reset(); }
    ~TMState_SpecialMoodDisobeing() override;

    std::string GetName() const override { return Name; }
    void OnEnter() override;
    void OnExit() override;

    engine::Ref<DisobeingActionAnchor> disobeingAnchor;
    std::string moodAudio;

  protected:
    void OnOwnAnimatorEvent(AnimatorEvent& e) override;

  private:
    GamePropDisobeingArea_CEO* disobeingArea() const;
};

}  // namespace house
