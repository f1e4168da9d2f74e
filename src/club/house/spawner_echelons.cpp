// The club's two financial advisers: generated on their first appearance, stored as database
// characters and kept by id in the saved variables.

#include <cmath>
#include <string>

#include "characters/customizer.h"
#include "club/house/game_mode_spawner_manager.h"
#include "club/house/social_npc_controller.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/characters/cloth_templates.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "engine/core/log.h"

namespace house {
namespace {

// The numbers are part of the saved keys, so changing one cuts the link to the adviser already
// stored under it.
constexpr int kAdvisers[] = {1, 2};

core::GameMode_DataManager::SheetRow adviserRow(int number) {
    return core::GameMode_DataManager::GetPlayerHistorySheet(
        GameMode_SpawnerManager::kAdviserKeyPrefix + std::to_string(number));
}

// The row holds the id as a float, so 57.0 gives 57. A missing row and a stored 0 both give 0,
// which SpawnEcheleon takes as "not generated yet".
int storedAdviserId(int number) {
    auto row = adviserRow(number);
    return row ? static_cast<int>(std::trunc(row->Value)) : 0;
}

// The outfit follows the sex the customizer already has. Without a customizer or an outfit row the
// visitor keeps the clothes he was spawned in.
void dressAsAdviser(SocialNPCController& npc) {
    auto* customizer = npc.gameObject().getComponentInChildren<characters::Customizer>(true);
    if (!customizer) return;
    const char* outfitId = customizer->GetSex() == static_cast<int>(DB::SexType::Male)
                               ? "outfit_m_echeleon"
                               : "outfit_f_echeleon";
    DB::CList_Cloth_TemplatesPtr outfit =
        DB::DAO::List_Cloth_Templates->getByid(DB::DbString(outfitId));
    if (!outfit) {
        engine::Log::warning(std::string("Missing adviser outfit ") + outfitId);
        return;
    }
    customizer->ResolveClothTemplate(outfit->id.str());
    customizer->SetClothData(false);
}

}  // namespace

// With a stored id the known character is spawned and returned as he is. With id 0 a new one is
// spawned, dressed and stored, so the next call finds him by id.
engine::Transform* GameMode_SpawnerManager::SpawnEcheleon(int number, engine::Transform* anchor,
                                                          bool) {
    int id = storedAdviserId(number);
    engine::Transform* node = SpawnNPC(id, anchor);
    if (id != 0) return node;
    SocialNPCController* npc = SocialNPCOn(node);
    if (!npc) return node;
    dressAsAdviser(*npc);
    npc->GenerateDatabaseNPC();
    // The id is read after GenerateDatabaseNPC, since that call makes the character a stored one;
    // saving it earlier could keep the wrong id.
    if (auto row = adviserRow(number)) row->Value = static_cast<float>(npc->idNPC);
    return node;
}

// Spawning each adviser once is enough to have him generated and his id saved. His body is then
// destroyed, but the saved id stays for later spawns.
void GameMode_SpawnerManager::prepareEchelonsCustomize() {
    for (int number : kAdvisers) {
        engine::GameObject* place =
            engine::GameObject::create("Echeleon_" + std::to_string(number) + "_Place");
        if (engine::Transform* adviser = SpawnEcheleon(number, &place->transform()))
            engine::destroy(&adviser->gameObject());
    }
}

// Forgets the advisers without touching their bodies. RemoveEcheleonNPCs finds them by these same
// ids, so it has to run before this if the bodies are to go too.
void GameMode_SpawnerManager::CleanCurrentEcheleons() {
    for (int number : kAdvisers)
        if (auto row = adviserRow(number)) row->Value = 0;
}

void GameMode_SpawnerManager::RemoveEcheleonNPCs() {
    for (int number : kAdvisers)
        if (int id = storedAdviserId(number); id != 0) CleanNPCFromScene(id);
}

}  // namespace house
