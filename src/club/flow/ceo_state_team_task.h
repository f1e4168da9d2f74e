#pragma once

// The manager's single team task: the task's information step, then a short time-lapse of the
// task with its result, after which the clock jumps two hours.

#include <string>

#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_state_base.h"
#include "data/hub/table_fwd.h"

namespace club {

// The task information screen; the go button leads on to the task itself.
class CEOState_TeamTaskInfo : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TeamTaskInfo";
    CEOState_TeamTaskInfo() : CEOState_Base(true, 1) { CEOState_TeamTaskInfo::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override { setLocked(false); }

    DB::CCeo_List_Team_TasksPtr teamTaskDB;
};

// The task's time-lapse: three real seconds, then the result screen; the clock jumps on exit.
class CEOState_TeamTask : public CEOState_Base {
  public:
    static inline const std::string Name = "CEO_TeamTask";
    // Real seconds the time-lapse lasts, and the game minutes it stands for.
    static constexpr float kRealSeconds = 3.0f;
    static constexpr int kTaskMinutes = 120;

    CEOState_TeamTask() : CEOState_Base(true, 1) { CEOState_TeamTask::Reset(); }
    std::string GetName() const override { return Name; }

    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnUpdate(float dt) override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void OnExit() override;
    void Reset() override;
    void ShowResult();

    DB::CCeo_List_Team_TasksPtr teamTaskDB;
    bool timeCounting = false;
    float realTimeCount = 0.0f;
};

}  // namespace club
