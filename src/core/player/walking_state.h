#pragma once

#include "base/util/enum_util.h"
#include "core/state/base_state.h"
#include "engine/core/math.h"

namespace core {

class PawnLocomotionController;
class ForbidenWalkArea;

// A player state that knows the pawn's locomotion and turns a closed screen into a stop-task
// request to the scene's player.
class BaseLogedState : public BaseState {
  public:
    VANTARO_NESTED_ENUM(TaskSpeed, int, Normal = 0, x15 = 1, x30 = 2);

    PawnLocomotionController* m_locomotionController = nullptr;
    TaskSpeed currentTaskSpeed = TaskSpeed::Normal;

    void OnEnter() override;
    void OnUpdate(float dt) override;
    void OnExit() override;
    void ManageEvent(const BaseEventPtr& e) override;
    virtual void Init(PawnLocomotionController* locomotionController);
    virtual void Reset() = 0;
};

// A logged state that sends the pawn to a target and records its arrival.
class WalkingState : public BaseLogedState {
  public:
    bool isCameraLerped = true;
    bool hasArrived = false;
    ForbidenWalkArea* myforbidenArea = nullptr;

    void OnEnter() override;
    void OnExit() override;
    void ManageEvent(const BaseEventPtr& e) override;
    bool HasArrived() override { return hasArrived; }
    virtual void OnArrive();
    virtual void OnAnimationFinished() {}

    void MoveTowards(engine::Vec3 destination);
    void MoveTowards(engine::Vec3 destinationPosition, engine::Quat destinationRotation);
    void SubscribeEvents() {}
    void UnsubscribeEvents() {}
};

}  // namespace core
