#pragma once

// The member states that serve single orders: a walk to a point, the short sleep the player
// orders for one member, a rest on a sofa and leaving the scene.

#include <memory>
#include <string>

#include "club/house/member_events.h"
#include "club/house/tm_state_base.h"
#include "engine/core/object.h"

namespace house {

class CEOTaskGroup_NightEat;
class SofaActionsAnchor;

class TMState_GoTo : public TMState_Base {
  public:
    static constexpr const char* Name = "GoTo";
    std::string GetName() const override { return Name; }
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    // Arrived: back to idle.
    void OnArrive() override;
    void Reset() override;

    std::shared_ptr<TMGoToEvent> gotoEvent;
};

class TMState_Sleep : public TMState_Base {
  public:
    static constexpr const char* Name = "Sleep";
    ~TMState_Sleep() override;
    std::string GetName() const override { return Name; }
    void OnEnter() override;
    // A restored game never resumes a sleep: straight back to idle.
    void OnEnterDirect() override;
    void OnExit() override;
    void OnArrive() override;
    void OnAnimationFinished() override;
    void Reset() override;
    // Ends the sleep at the first tick at or after its end time.
    void UpdateValues() override;
    void Stop();
    void OnAnimatorEvent(AnimatorEvent& e);

    float startTime = 0;
    float endTime = 0;
    int myFridgeIndex = 0;
    CEOTaskGroup_NightEat* myFridge = nullptr;

  private:
    void chooseFridge();
};

class TMState_Sofa : public TMState_Base {
  public:
    static constexpr const char* Name = "Sofa";
    std::string GetName() const override { return Name; }
    void InjectValues(const core::BaseEventPtr& e) override;
    void OnEnter() override;
    void OnArrive() override;
    void OnExit() override;
    // Orders no state maps go back to the member's routing once.
    void ManageEvent(const core::BaseEventPtr& e) override;
    void Reset() override;
    void DoInstanciateObject();
    void DeleteInstanciatedObject();

    engine::Ref<SofaActionsAnchor> sofaAction;
    engine::Ref<engine::GameObject> idleAnimationObjectInstance;

  private:
    // The order last handed back, dropped when the routing brings it here again.
    core::BaseEventPtr handedBack_;
};

class TMState_GetOut : public TMState_Base {
  public:
    static constexpr const char* Name = "GetOut";
    std::string GetName() const override { return Name; }
    // The member frees his spawn points, puts his items away and is deactivated.
    void OnEnter() override;
    void Reset() override;
};

}  // namespace house
