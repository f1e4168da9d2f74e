#pragma once

// The manager's tactic training: each member trains the tactic with its own hero during a short
// time-lapse, then the training result shows; the clock jumps two hours on exit.

#include <string>
#include <vector>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"

namespace house {
class CEOTeamMember;
}

namespace club {

class CEOState_TeamTrain : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TeamTrain";

    CEOState_TeamTrain() : CEOState_Base(true, 1) { CEOState_TeamTrain::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;
    void ShowResult();

    // Sends each member the tactic with the hero at its index; members without a hero are
    // skipped.
    static void sendTrainingToMembers(const CEOTrainTacticSelectedEvent& selection);

    DB::CCeo_Tactics_QorPtr tactic;
    std::vector<DB::CCeo_List_HeroesPtr> heroes;
    std::vector<house::CEOTeamMember*> members;
    // Never set: the training is not a task of the task table.
    DB::CCeo_List_Team_TasksPtr teamTaskDB;
    bool timeCounting = false;
    float realTimeCount = 0.0f;
};

}  // namespace club
