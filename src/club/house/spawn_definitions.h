#pragma once

// Characters and props placed from scene definitions.

#include <string>

#include "characters/pawn_prop_anchor.h"
#include "engine/core/object.h"

namespace house {

// A character (or, for a negative id, an object) placed at an anchor with its animator.
struct SpawnNPCDefinition {
    int idNPC = 0;
    // The prefab spawned for a negative id.
    std::string spawnObject;
    engine::Ref<engine::GameObject> anchor;
    // The animator controller's resource path.
    std::string animationController;
};

// A prop held at a body hook of a character; a CharacterId below 2 means the player.
struct SpawnPropDefinition {
    int CharacterId = 0;
    characters::PawnPropAnchor anchorType = characters::PawnPropAnchor::None;
    std::string propPrefab;
};

}  // namespace house
