// The market's gamers in the house: a negotiating gamer walking in from the exit to the manager's
// desk, and a blocked gamer's visitor taken away.

#include <string>

#include "base/view/context_option_type.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/flow/house_visitors_port.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "club/market_world_port.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"

namespace club {

// Does nothing without a current spawner or when the spawned NPC yields no social controller. The
// visitor has to exist before its destination, options, bubble and speed can be set, so the spawn
// comes first.
void MarketWorldPort::ShowNegotiationGamer(int gamerId) {
    house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current();
    if (!spawner) return;
    engine::Transform* destination = managerDeskAnchor();
    house::SocialNPCController* npc = house::GameMode_SpawnerManager::SocialNPCOn(
        spawner->SpawnNPC(gamerId, spawner->GetExitAnchor(), false));
    if (!npc) return;
    // A missing desk is only logged: the visitor is still set up, with a null destination passed
    // to SetSlave.
    if (!destination)
        engine::Log::warning("No manager's desk for negotiating gamer " + std::to_string(gamerId));
    npc->SetSlave(true, destination);
    npc->SetUniqueContextualOptions({view::ContextOptionType::CEO_NEGOTIATE});
    npc->ShowBubble();
    // The walking speed is optional here; an NPC without a locomotion controller keeps its bubble
    // and its negotiation option.
    if (auto* locomotion =
            npc->gameObject().getComponentInChildren<core::PawnLocomotionController>(true))
        locomotion->SetAnimatorSpeed(
            static_cast<float>(DB::DAO::Ceo_GameBalance->gb_avatar_speed.value()));
}

void MarketWorldPort::CleanNPCFromScene(int gamerId) {
    // Without a current spawner there is no scene to clean, so the call is dropped.
    if (house::GameMode_SpawnerManager* spawner = house::GameMode_SpawnerManager::Current())
        spawner->CleanNPCFromScene(gamerId);
}

}  // namespace club
