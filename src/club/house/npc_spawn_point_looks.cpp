// What the looks builder takes from the spawn point a character is dressed at, and the puppet a
// puppet point makes of its character.

#include <memory>

#include "characters/customizer.h"
#include "characters/pawn/pawn_locomotion_controller.h"
#include "club/house/npc_spawn_point.h"
#include "club/house/social_npc_controller.h"

std::unique_ptr<characters::LooksSpawnPoint> characters::LooksSpawnPort::read(
    house::NPCSpawnPoint& spawnPoint) {
    auto looks = std::make_unique<characters::LooksSpawnPoint>();
    looks->sexType = spawnPoint.sexType;
    looks->npcPreset = spawnPoint.GetNpcPresset();
    looks->clothTemplate = spawnPoint.GetClothTemplate();
    looks->bodyTemplate = spawnPoint.GetBodyTemplate();
    looks->faceTemplate = spawnPoint.GetFaceTemplate();
    if (const auto* props = spawnPoint.GetProps()) looks->props = *props;
    looks->specialAnimator = spawnPoint.GetSpecialAnimator();
    looks->puppet = dynamic_cast<house::NPCSpawnPointPuppet*>(&spawnPoint) != nullptr;
    return looks;
}

// Not clickable, led as the player's follower with no destination, never walked out of a
// forbidden area, its navigation off.
void characters::LooksSpawnPort::makePuppet(house::NPCController& owner) {
    owner.UnSetInteractable();
    if (auto* visitor = dynamic_cast<house::SocialNPCController*>(&owner)) {
        visitor->SetSlave(true, nullptr);
        visitor->SetPuppet();
    }
    if (auto* locomotion =
            owner.gameObject().getComponentInChildren<core::PawnLocomotionController>(true))
        locomotion->DisableNavMesh();
}
