#pragma once

// The walk port on the house's side: the approach point of a clicked world prop, and the pawn's
// walk on the given pawn, else on the player's house character.

#include "core/player/walk_ports.h"

namespace house {

class HouseWalkPort : public core::WalkPort {
  public:
    static constexpr const char* kNoWalkerWarning = "No pawn and no player's character to walk";

    PropTarget propOf(engine::GameObject& object) override;
    // A given pawn walks on its own locomotion. Without one the pawn is the scene player's
    // character; on arrival the player is handed a ReachedDestinationEvent. Without a
    // character on the player nothing walks.
    void MoveTo(core::PawnLocomotionController* locomotion, engine::Vec3 destination,
                const engine::Quat* facing) override;
};

}  // namespace house
