#pragma once

// A member training a tactic with a hero at his own computer; the stop records the training.

#include <string>

#include "club/house/tm_state_base.h"
#include "data/hub/table_fwd.h"

namespace house {

class TMState_TeamTrain : public TMState_Base {
  public:
    static constexpr const char* Name = "TeamTrain";
    // How long after the entry the member sits down at the computer, in seconds.
    static constexpr double kSitDownDelay = 0.3;

    TMState_TeamTrain() { Reset(); }

    std::string GetName() const override { return Name; }
    // The routing injects only the training order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnEnterDirect() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;

    // The lock released, the training recorded and back to the idle area.
    void StopTeamTraining();

    DB::CCeo_Tactics_QorPtr tactic;
    DB::CCeo_List_HeroesPtr hero;
};

}  // namespace house
