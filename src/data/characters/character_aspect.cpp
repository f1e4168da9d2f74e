/*
 * Filters the skins catalogue down to the rows whose part is "hair" and whose type is "Basic" or
 * "cosplay".
 */
#include "data/characters/character_aspect.h"

#include "data/characters/skins.h"
#include "data/hub/dao.h"

namespace DB {

std::vector<CList_SkinsPtr> CCharacter_AspectDAO::GetHairColors(bool cosplay) {
    const char* type = cosplay ? "cosplay" : "Basic";
    return DAO::List_Skins->fillIf(
        [type](const CList_Skins& row) { return row.part == "hair" && row.type == type; });
}

}  // namespace DB
