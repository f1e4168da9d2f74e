/*
 * Loads a cloth piece's store sprite, named "Wardrobe/store_" plus the piece's material, through
 * the league look port.
 */
#include "data/characters/cloth.h"

namespace DB {

LeagueSpritePtr CList_ClothDAO::GetStoreSprite(const CList_ClothPtr& row) {
    if (!row) return nullptr;
    return base::port<DB::LeagueLookPort>().loadSprite("Wardrobe/store_" + row->material.str());
}

}  // namespace DB
