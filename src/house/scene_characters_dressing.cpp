/*
 * Calls Customize on each NPCController the runtime finds at that moment; characters created later
 * need another call.
 */
#include "house/scene_characters_dressing.h"

#include "engine/core/runtime.h"
#include "house/npc_controller.h"

namespace house {

void SceneCharactersDressing::CustomizeCharacters() {
    for (NPCController* npc : engine::Runtime::get().findObjectsOfType<NPCController>())
        npc->Customize();
}

}  // namespace house
