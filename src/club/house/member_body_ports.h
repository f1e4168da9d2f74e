#pragma once

// What a house character needs of its body before the characters are built, beside the looks
// and the walks of character_parts_port.h: the locomotion's breaks, effects and body hooks, and
// the spawner's spawn points. The locomotion's operations are built in
// src/club/house/npc_locomotion_ports.cpp, the spawner's in src/club/house/spawner_ports.h.

#include <memory>
#include <string>

#include "base/ports/port_slot.h"
#include "characters/animation/animation_events.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace house {

class MemberLocomotionPort {
  public:
    virtual ~MemberLocomotionPort() = default;
    virtual void DisableBreaks(engine::Component& character);
    // Destroys every effect object under the character's effects anchor.
    virtual void DestroyFX(engine::Component& character);
    // The body hook's transform, or none.
    virtual engine::Transform* GetPropAnchor(engine::Component& character, PawnPropAnchor anchor);
};

class MemberSpawnerPort {
  public:
    virtual ~MemberSpawnerPort() = default;
    // Frees the character's spawn points and holds a free one (the first, or a random one) for
    // it; none when every point is held.
    virtual engine::Transform* GetFreeNPCSpawnPoint(engine::Component& character,
                                                    bool getRandomElement) = 0;
};

inline MemberLocomotionPort& memberLocomotion() {
    return base::port<MemberLocomotionPort>();
}
inline MemberSpawnerPort& memberSpawner() {
    return base::port<MemberSpawnerPort>();
}

}  // namespace house
