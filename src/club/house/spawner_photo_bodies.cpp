#include "club/house/spawner_photo_bodies.h"

#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"

namespace house {

engine::GameObject* SpawnerBodies::GetNPCInstance(int idNPC) {
    GameMode_SpawnerManager* spawner = GameMode_SpawnerManager::Current();
    SocialNPCController* npc = spawner ? spawner->GetNPCInstance(idNPC) : nullptr;
    if (!npc) return nullptr;
    // The body only stands for the picture: it makes no decisions of its own.
    npc->setEnabled(false);
    engine::Transform* root = &npc->transform();
    while (root->parent())
        root = root->parent();
    return &root->gameObject();
}

}  // namespace house
