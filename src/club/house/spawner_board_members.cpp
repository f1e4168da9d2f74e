/*
 * Brings a board member into the scene as a visitor spawned at the exit anchor and sent to a
 * destination, with financial advice as its one menu option. Both calls go through the current
 * spawner and do without it when the scene has none.
 */
#include "club/house/spawner_board_members.h"

#include "base/view/context_option_type.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "engine/core/log.h"
#include "engine/world/animator.h"

namespace house {

void SpawnerBoardMembersPort::ShowEchelon(int number, engine::Transform* destination,
                                          bool showBubble, float walkSpeed) {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    if (!spawner) {
        engine::Log::warning("No spawner in the scene for board member " + std::to_string(number));
        return;
    }
    SocialNPCController* npc = GameMode_SpawnerManager::SocialNPCOn(
        spawner->SpawnEcheleon(number, spawner->GetExitAnchor(), false));
    // The spawner may give no visitor, and then nothing is set up.
    if (!npc) return;
    npc->SetSlave(false, destination);
    npc->SetUniqueContextualOptions({view::ContextOptionType::CEO_FINANCIAL_ADVISE});
    if (!showBubble) npc->HideBubble();
    // The walking speed goes to the character's own animator, else to its mounted body's.
    engine::Animator* animator = npc->Animator();
    // Inactive children count too, so a body that is not showing yet still gets the speed.
    if (!animator) animator = npc->gameObject().getComponentInChildren<engine::Animator>(true);
    if (animator) animator->speed = walkSpeed;
}

void SpawnerBoardMembersPort::RemoveEcheleonNPCs() {
    if (GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current())
        spawner->RemoveEcheleonNPCs();
}

}  // namespace house
