// The body a character is built with: a special body named by its rows, else the standard one.

#include <string>

#include "club/house/game_mode_spawner_manager.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/world/init_characters.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace house {
namespace {

// The special body named by the bio row, else by the initial-world row; empty for none.
std::string specialBodyOf(int id) {
    if (DB::CCharacter_BioPtr bio = DB::DAO::Character_Bio->getByid(id))
        if (!bio->Special_prefab().str().empty()) return bio->Special_prefab().str();
    if (auto initial = DB::DAO::Ceo_List_Init_Character_Bio->getByid(id))
        if (!initial->Special_prefab.str().empty()) return initial->Special_prefab.str();
    return {};
}

}  // namespace

engine::GameObject* GameMode_SpawnerManager::SpawnBodyCopy(int id) {
    // Bodies are templates the build registers by name, so a saved name never reaches a file.
    if (std::string special = specialBodyOf(id); !special.empty()) {
        auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(
            engine::AssetStore::load(engine::AssetKind::Template, special));
        if (engine::GameObject* body = asset ? asset->instantiate() : nullptr) return body;
        engine::Log::warning("Missing special body " + special + " of character " +
                             std::to_string(id) + "; the standard body is used");
    }
    engine::Runtime& runtime = engine::Runtime::get();
    if (!runtime.hasPrefab(kBodyPrefab)) return nullptr;
    return runtime.instantiate(kBodyPrefab);
}

}  // namespace house
