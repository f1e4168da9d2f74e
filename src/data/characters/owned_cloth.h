#pragma once

#include <memory>
#include <string>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A cloth piece that the player owns, by its catalogue id.
class Cplayer_own_Cloth : public DAORow<Cplayer_own_Cloth> {
  public:
    static constexpr const char* kTableName = "player_own_Cloth";
    // clang-format off
#define VANTARO_COLUMNS_Cplayer_own_Cloth(COLUMN, KEYED) \
    COLUMN(SetOnceId<DbString>, id)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Cplayer_own_Cloth)
};
using Cplayer_own_ClothPtr = std::shared_ptr<Cplayer_own_Cloth>;

class Cplayer_own_ClothDAO : public TableAccess<Cplayer_own_Cloth> {
  public:
    // Records the catalogue piece as owned, once; nothing for an empty or unknown id.
    static void GiveCloth(const std::string& clothId);
};

}  // namespace DB
