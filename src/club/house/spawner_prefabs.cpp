/*
 * Registers the recipe for a visitor's game object under the spawner's template name. The function
 * passed in runs on an object given to it and builds that one visitor.
 */
#include "club/house/spawner_prefabs.h"

#include "characters/npc/npc_locomotion_controller.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/house_menus.h"
#include "club/house/npc_bubble_holder.h"
#include "club/house/social_npc_controller.h"
#include "engine/core/runtime.h"

namespace house {

void registerSpawnerPrefabs(engine::Runtime& runtime) {
    runtime.registerPrefab(GameMode_SpawnerManager::kTemplatePrefab, [](engine::GameObject& o) {
        engine::GameObject* bubble = engine::GameObject::create("Bubble", o.scene());
        bubble->transform().setParent(&o.transform(), false);
        bubble->addComponent<NPCBubbleHolder>();
        characters::addNPCLocomotion(o);
        // A visitor offers what whoever placed him gave him.
        addContextMenu(o, {});
        // The controller comes last, when the bubble, the locomotion and the menu are already on
        // the object.
        o.addComponent<SocialNPCController>();
    });
}

}  // namespace house
