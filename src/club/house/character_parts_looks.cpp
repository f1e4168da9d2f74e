// The house characters' side of the looks builder: finding it under a character, dressing the
// character from its id (and its spawn point, when it has one) and its team shirt.

#include "characters/customizer.h"
#include "club/house/npc_controller.h"
#include "data/characters/character_bio.h"
#include "data/ports/character_parts_port.h"

namespace house {
namespace {

characters::Customizer* looksBuilderOf(NPCController& npc) {
    return npc.gameObject().getComponentInChildren<characters::Customizer>(true);
}

}  // namespace

bool CharacterPartsPort::hasLooksBuilder(NPCController& npc) {
    return looksBuilderOf(npc) != nullptr;
}

DB::CCharacter_BioPtr CharacterPartsPort::dressCharacter(NPCController& npc, int id) {
    characters::Customizer* customizer = looksBuilderOf(npc);
    if (!customizer) return nullptr;
    std::unique_ptr<characters::LooksSpawnPoint> spawnPoint;
    if (NPCSpawnPoint* point = npc.spawnPoint.get())
        spawnPoint = base::port<characters::LooksSpawnPort>().read(*point);
    customizer->Init(id, npc.Animator(), spawnPoint.get(), &npc);
    return customizer->BioData();
}

void CharacterPartsPort::SetTeamTShirt(NPCController& npc, int teamId, int sex) {
    if (characters::Customizer* customizer = looksBuilderOf(npc))
        customizer->SetTeamTShirt(teamId, sex);
}

}  // namespace house
