/*
 * Ties a visitor's click collider to its OnClicked through the input managers, and refreshes the
 * clickable characters when a gamepad is in use.
 */
#include "base/util/utils.h"
#include "club/house/clickable_npc_port.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "engine/physics/collider.h"
#include "input/input_event_manager.h"
#include "input/input_manager.h"

namespace house {

void GameMode_SpawnerManager::MakeClickable(SocialNPCController& npc) {
    engine::BoxCollider* collider = npc.GetClickCollider();
    // The handler can outlive the visitor, so it holds a Ref and a late click on a destroyed one
    // does nothing.
    engine::Ref<SocialNPCController> target(&npc);
    auto onClicked = [target](engine::Collider* col, engine::Vec3 objPos, engine::Vec3 pointerPos) {
        if (SocialNPCController* clicked = target.get())
            clicked->OnClicked(col, objPos, pointerPos);
    };
    if (input::InputEventManager* input = input::InputEventManager::Instance())
        input->RegisterGameObjectClickUp(collider, onClicked);
    if (!input::InputEventManager::IsGamePadControlled())
        input::InputManager::RegisterGameObjectClickUp(collider, onClicked);
    else
        reloadClickableNPC();
}

void GameMode_SpawnerManager::withdrawClick(SocialNPCController& npc) {
    if (input::InputEventManager* input = input::InputEventManager::existing())
        input->DeregisterGameObjectClickUp(npc.GetClickCollider());
}

void GameMode_SpawnerManager::reloadClickableNPC() {
    // An active spawner puts the reload into a routine with delay 0; an inactive one calls it
    // directly, so the reload does not depend on a routine running there.
    if (gameObject().activeInHierarchy())
        startRoutine(
            core::Utils::DelayedFunction([] { clickableNPCs().TryLoadingClickableNPC(); }, 0));
    else
        clickableNPCs().TryLoadingClickableNPC();
}

}  // namespace house
