#pragma once

// What a house character needs of its looks builder and its locomotion.

#include <functional>
#include <memory>

#include "base/ports/port_slot.h"
#include "data/hub/table_fwd.h"
#include "engine/core/math.h"

namespace house {

class NPCController;

class CharacterPartsPort {
  public:
    virtual ~CharacterPartsPort() = default;

    // --- looks builder (built: src/club/house/character_parts_looks.cpp) ---
    // The character has a looks builder on its object or below it.
    virtual bool hasLooksBuilder(NPCController& npc);
    // Customizer.Init: dresses and shapes the character; gives the builder's bio (none when it
    // has none).
    virtual DB::CCharacter_BioPtr dressCharacter(NPCController& npc, int id);
    virtual void SetTeamTShirt(NPCController& npc, int teamId, int sex);

    // --- locomotion (built: src/club/house/npc_locomotion_ports.cpp) ---
    // Walks to the point, turning to `endRotation` at the end when given, then calls `arrived`.
    virtual void moveTo(NPCController& npc, engine::Vec3 destination,
                        const engine::Quat* endRotation, std::function<void()> arrived);
    virtual void lookAt(NPCController& npc, engine::Vec3 target, std::function<void()> done);
    // Places the character at once.
    virtual void warpTo(NPCController& npc, engine::Vec3 position, const engine::Quat* rotation);
    // The animation and walking speed; nothing for a character without locomotion.
    virtual void setAnimationSpeed(NPCController& npc, float speed);
};

inline CharacterPartsPort& characterPartsPort() {
    return base::port<CharacterPartsPort>();
}

}  // namespace house
