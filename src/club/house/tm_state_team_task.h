#pragma once

// A member at work on the club's team task: his seat at the task's area, the task's hand prop,
// and on every clock tick the task's effect on the club's team energy and points.

#include <string>

#include "characters/animation/animation_events.h"
#include "club/house/tm_state_base.h"
#include "data/hub/table_fwd.h"

namespace core {
class GameSpeedChanged;
}  // namespace core

namespace house {

class CEOStructureChangeStateEvent;
class GamePropAreaBase_CEO;

class TMState_TeamTask : public TMState_Base {
  public:
    static constexpr const char* Name = "TeamTask";

    TMState_TeamTask() { Reset(); }
    ~TMState_TeamTask() override;

    std::string GetName() const override { return Name; }
    void Init(CEOTeamMember* member) override;
    // The routing injects only the task order.
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    // A restored game: locked and listening, nothing recomputed, nothing put away.
    void OnEnterDirect() override;
    void OnExit() override;
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;
    // The task's effect on the club, once per member in the state.
    void OnTimeTick(core::TimeTickEvent& e) override;

    void StopTeamTask();
    void onStructureChangeEvent(CEOStructureChangeStateEvent& e);
    void onGameSpeedChangedEvent(core::GameSpeedChanged& e);
    // The idle animation's start seats the member at the task's area.
    void OnAnimatorEvent(AnimatorEvent& e);

    DB::CCeo_List_Team_TasksPtr teamTaskDB;
    PawnPropAnchor task_pawnPropAnchor = PawnPropAnchor::None;
    std::string task_objectToInstanciate;
    int animationPositionIndex = 0;
    GamePropAreaBase_CEO* usedAreaBase = nullptr;
    float perTickMultiplier = 1;
    float energyPerTick = 1;
    float brokenMultiplier = 1;

  private:
    void registerTaskHandlers();
    void unregisterTaskHandlers();
    void placeAtSeat();
};

// The clock's current tick length over the 300 game minutes the task table counts in.
float currentPerTickMultiplier();
// 1, or 1 - gb_structure_break_penalty / 100 when the broken flag is set.
float brokenMultiplierFor(bool broken);

}  // namespace house
