/*
 * Fetches the NPCController objects from the engine's runtime and has each one customize itself.
 */
#include "club/house/scene_characters_dressing.h"

#include "club/house/npc_controller.h"
#include "engine/core/runtime.h"

namespace house {

void SceneCharactersDressing::CustomizeCharacters() {
    for (NPCController* npc : engine::Runtime::get().findObjectsOfType<NPCController>())
        npc->Customize();
}

}  // namespace house
