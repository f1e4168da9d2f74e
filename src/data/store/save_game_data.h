#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The identity of a game inside its own save: keys, scene to enter, versions, house level.
class CSave_Game_Data : public DAORow<CSave_Game_Data> {
  public:
    static constexpr const char* kTableName = "Save_Game_Data";
    // clang-format off
#define VANTARO_COLUMNS_CSave_Game_Data(COLUMN, KEYED)                                           \
    COLUMN(SetOnceId<DbString>, id) /* the game id */                                            \
    COLUMN(DbString, Path) /* file key of the game's saves; the game's first id */               \
    COLUMN(DbString, LastLoadedScene) /* scene entered when the game is loaded */                \
    COLUMN(DbString, EndGameSaveSlot) /* full path of the end-game copy (written, never read) */ \
    COLUMN(DbString, GameType) /* name of the game's type */                                     \
    COLUMN(DbString, InitialGameVersion) /* application version of the first save */             \
    COLUMN(DbString, LastGameVersion) /* application version of the last save */                 \
    COLUMN(int, House) /* level of the club's current house, 0 to 4 */
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CSave_Game_Data)

    // Makes the id unset so that a new one can be set (re-keying a game).
    void ClearID() {
        id.clear();
    }
};
using CSave_Game_DataPtr = std::shared_ptr<CSave_Game_Data>;

class CSave_Game_DataDAO : public TableAccess<CSave_Game_Data> {
  public:
    // Logs the removal of a stored row ("TEST ---> Delete CSave_Game_Data: " + Path).
    bool Delete(const RowPtr& o) override;
};

}  // namespace DB
