// Characters and props placed from scene definitions.

#include "base/util/extensions.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/member_body_ports.h"
#include "club/house/social_npc_controller.h"
#include "club/house/spawn_definitions.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/world/animator.h"
#include "engine/world/animator_controller.h"

namespace house {

// Places either a plain scene object or a character on the definition's anchor and gives it the
// definition's animator controller. An incomplete definition gives null before anything is
// created.
engine::Transform* GameMode_SpawnerManager::SpawnNPCProp(const SpawnNPCDefinition* definition) {
    if (!definition || !definition->anchor || definition->animationController.empty())
        return nullptr;
    engine::Transform& anchor = definition->anchor->transform();
    engine::Transform* node = nullptr;
    // A negative id means a scene object named by spawnObject; 0 and above, so 0 as well, means a
    // character from SpawnNPC.
    if (definition->idNPC < 0) {
        engine::GameObject* object = engine::Runtime::get().instantiate(definition->spawnObject);
        if (!object) {
            engine::Log::warning("Missing scene object " + definition->spawnObject);
            return nullptr;
        }
        object->transform().setPosition(anchor.position());
        object->transform().setRotation(anchor.rotation());
        node = &object->transform();
    } else {
        node = SpawnNPC(definition->idNPC, &anchor);
        if (!node) return nullptr;
        // The anchor's rotation is set again here so that the character faces exactly as a scene
        // object in the other branch would.
        node->setRotation(anchor.rotation());
    }
    auto* animator = node->gameObject().getComponentInChildren<engine::Animator>(true);
    auto controller = engine::AnimatorController::load(definition->animationController);
    // A missing animator or controller is just logged: the object is already in place and is still
    // returned, with the animation it had.
    if (animator && controller)
        animator->setController(controller);
    else
        engine::Log::warning(node->gameObject().name() + " cannot take the animator " +
                             definition->animationController);
    return node;
}

// Hangs a prop on a character who is already in the house. It does not spawn the holder, so the
// character has to be placed first; otherwise the result is null.
engine::Transform* GameMode_SpawnerManager::SpawnPawnProp(const SpawnPropDefinition* definition) {
    if (!definition || definition->anchorType == characters::PawnPropAnchor::None) return nullptr;
    // Players below id 2 are the story-mode player, who never walks in the club's house.
    if (definition->CharacterId < 2) return nullptr;
    SocialNPCController* holder = registeredWithId(definition->CharacterId);
    if (!holder) return nullptr;
    // The anchor is looked up before the prop is created, so a body without that anchor leaves no
    // loose prop in the scene.
    engine::Transform* parent = memberLocomotion().GetPropAnchor(*holder, definition->anchorType);
    if (!parent) return nullptr;
    engine::GameObject* prop = engine::Runtime::get().instantiate(definition->propPrefab);
    if (!prop) {
        engine::Log::warning("Missing prop " + definition->propPrefab);
        return nullptr;
    }
    // Once under the anchor, the prop's own offset is cleared so that it sits on the anchor and
    // moves with it.
    prop->transform().setParent(parent, false);
    core::Extensions::GoToZero(prop->transform());
    return &prop->transform();
}

// Takes the transform SpawnPawnProp returned. Null is accepted, so its result can be passed back
// unchecked.
void GameMode_SpawnerManager::ReleasePawnProp(engine::Transform* prop) {
    if (prop) engine::destroy(&prop->gameObject());
}

}  // namespace house
