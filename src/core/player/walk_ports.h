#pragma once

#include "base/ports/port_slot.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace house {
class GamePropBase;
}

namespace core {

class PawnLocomotionController;

// What a walk needs of the world's props and of the pawn's locomotion, which live above the
// game core.
class WalkPort {
  public:
    virtual ~WalkPort() = default;

    // The prop clicked on an object: whether it has one, whether that is a character, and the
    // point from which it is approached.
    struct PropTarget {
        bool hasProp = false;
        bool isCharacter = false;
        engine::Transform* startAction = nullptr;
    };
    virtual PropTarget propOf(engine::GameObject& object) = 0;
    // Walks the pawn to the point, ending with that facing when one is given.
    virtual void MoveTo(PawnLocomotionController* locomotion, engine::Vec3 destination,
                        const engine::Quat* facing) = 0;
};

}  // namespace core
