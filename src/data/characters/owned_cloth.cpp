/*
 * Adds a piece to the player's owned cloth after checking that the catalogue has it.
 */
#include "data/characters/owned_cloth.h"

#include "data/characters/cloth.h"
#include "data/hub/dao.h"

namespace DB {

void Cplayer_own_ClothDAO::GiveCloth(const std::string& clothId) {
    if (clothId.empty()) return;
    auto piece = DAO::List_Cloth->getByid(DbString(clothId));
    if (!piece) return;
    auto owned = std::make_shared<Cplayer_own_Cloth>();
    // The id is taken from the catalogue row found, not from the caller's text.
    owned->id = piece->id;
    DAO::player_own_Cloth->save(owned, true);
}

}  // namespace DB
