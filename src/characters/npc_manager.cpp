/*
 * Makes random people on demand: a biography row is generated, stored in the character table and
 * handed back as a character of that id.
 */
#include "characters/npc_manager.h"

#include <algorithm>
#include <memory>

#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_instance.h"

namespace characters {

NPCManager& NPCManager::Instance() {
    return engine::sceneInstance(_instance, "NPCManager");
}

engine::Routine NPCManager::Init() {
    co_await engine::nextFrame();
}

Character NPCManager::CreateRandomGamerForGame(const std::string&, int) {
    DB::CCharacter_BioPtr bio = generateRandomBio();
    DB::CCharacter_BioDAO::addCharacterBio(bio);
    // The character carries only the id, so the row has to be in the table for it to be found.
    return Character(bio->id.get());
}

DB::CCharacter_BioPtr NPCManager::generateRandomBio() {
    auto bio = std::make_shared<DB::CCharacter_Bio>();
    // Without the read-only tables the share is that of a missing row.
    const float maleShare = DB::DAO::GameBalance.holdsTable()
                                ? DB::DAO::GameBalance->gb_Male_Female_Proportion.value()
                                : 0.0f;
    // With a share of 30, draws up to 30 give 2 and those above give 1.
    bio->sex = engine::Random::Range(0.0f, 100.0f) > maleShare ? 1 : 2;
    bio->setBirthday(engine::Random::Range(0, 366));
    return bio;
}

int NPCManager::getAttributeAmount(int max, float proportion) {
    const int centre = static_cast<int>(static_cast<float>(max) * proportion);
    // Max 10 and proportion 0.5 give 3 to 7. Proportion 0 draws -2 to 2, of which four out of five
    // end as 1. Max must be at least 1, or the clamp's bounds cross.
    return std::clamp(engine::Random::Range(centre - 2, centre + 3), 1, max);
}

}  // namespace characters
