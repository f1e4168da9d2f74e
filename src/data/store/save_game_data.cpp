/*
 * Logs a removal only when the row's id is stored, then leaves it to TableAccess.
 */
#include "data/store/save_game_data.h"

#include "engine/core/log.h"

namespace DB {

bool CSave_Game_DataDAO::Delete(const RowPtr& o) {
    if (!o || !datos.contains(keyOf(*o))) return false;
    engine::Log::info("TEST ---> Delete CSave_Game_Data: " + o->Path);
    return TableAccess::Delete(o);
}

}  // namespace DB
