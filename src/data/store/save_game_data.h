#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The identity of a game inside its own save: keys, scene to enter, versions, house level.
class CSave_Game_Data : public DAORow<CSave_Game_Data> {
  public:
    static constexpr const char* kTableName = "Save_Game_Data";
    SetOnceId<DbString> id;       // the game id
    DbString Path;                // file key of the game's saves; the game's first id
    DbString LastLoadedScene;     // scene entered when the game is loaded
    DbString EndGameSaveSlot;     // full path of the end-game copy (written, never read)
    DbString GameType;            // name of the game's type
    DbString InitialGameVersion;  // application version of the first save
    DbString LastGameVersion;     // application version of the last save
    int House = 0;                // level of the club's current house, 0 to 4

    // Makes the id unset so that a new one can be set (re-keying a game).
    void ClearID() { id.clear(); }

    static const ColumnList<CSave_Game_Data>& columns() {
        static const ColumnList<CSave_Game_Data> list{
            {"id", &CSave_Game_Data::id},
            {"Path", &CSave_Game_Data::Path},
            {"LastLoadedScene", &CSave_Game_Data::LastLoadedScene},
            {"EndGameSaveSlot", &CSave_Game_Data::EndGameSaveSlot},
            {"GameType", &CSave_Game_Data::GameType},
            {"InitialGameVersion", &CSave_Game_Data::InitialGameVersion},
            {"LastGameVersion", &CSave_Game_Data::LastGameVersion},
            {"House", &CSave_Game_Data::House}};
        return list;
    }
};
using CSave_Game_DataPtr = std::shared_ptr<CSave_Game_Data>;

class CSave_Game_DataDAO : public TableAccess<CSave_Game_Data> {
  public:
    // Logs the removal of a stored row ("TEST ---> Delete CSave_Game_Data: " + Path).
    bool Delete(const RowPtr& o) override;
};

}  // namespace DB
