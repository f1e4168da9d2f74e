#pragma once

// What the new-game states ask of the customisable character they spawned: its locomotion.

#include <string>

#include "base/ports/port_slot.h"

namespace engine {
class Transform;
}  // namespace engine

namespace club {

class NewGamePawnPort {
  public:
    virtual ~NewGamePawnPort() = default;
    virtual void disableNavMesh(engine::Transform& pawn) = 0;
    virtual void enableNavMesh(engine::Transform& pawn) = 0;
    virtual void warpTo(engine::Transform& pawn, engine::Transform* target) = 0;
    virtual void stop(engine::Transform& pawn) = 0;
    virtual void toIdle(engine::Transform& pawn) = 0;
    virtual void rotateDelta(engine::Transform& pawn, float degrees) = 0;
    virtual void setTrigger(engine::Transform& pawn, const std::string& trigger) = 0;
    virtual void resetTrigger(engine::Transform& pawn, const std::string& trigger) = 0;
};

// The pawn locomotion of the character at that transform; a warning and nothing without one.
class LocomotionNewGamePawn : public NewGamePawnPort {
  public:
    void disableNavMesh(engine::Transform& pawn) override;
    void enableNavMesh(engine::Transform& pawn) override;
    void warpTo(engine::Transform& pawn, engine::Transform* target) override;
    void stop(engine::Transform& pawn) override;
    void toIdle(engine::Transform& pawn) override;
    void rotateDelta(engine::Transform& pawn, float degrees) override;
    void setTrigger(engine::Transform& pawn, const std::string& trigger) override;
    void resetTrigger(engine::Transform& pawn, const std::string& trigger) override;
};

inline NewGamePawnPort& newGamePawn() {
    return base::port<NewGamePawnPort>();
}

}  // namespace club
