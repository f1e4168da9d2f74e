#pragma once

namespace engine {
class Runtime;
}

namespace house {

// The template every visitor is built from: "NPC_Social", a visitor with its relation bubble.
void registerSpawnerPrefabs(engine::Runtime& runtime);

}  // namespace house
