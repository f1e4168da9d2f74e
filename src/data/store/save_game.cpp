/*
 * Puts the running game's flags back to their defaults and finds the current game's row by its id,
 * giving null when the id is empty or the table pointer is null.
 */
#include "data/store/save_game.h"

#include "core/time/schedule_manager.h"
#include "data/store/current_game.h"
#include "data/store/dao.h"

namespace DB {

void SaveGameSession::Reset() {
    ScheduleManager::Reset();
    ResetSceneLoad();
}

void SaveGameSession::ResetSceneLoad() {
    SaveButtonAvailable = true;
    IsPrompterActive = false;
}

CSave_Game_DataPtr SaveGameSession::FindSaveGameData() {
    const std::string& id = SaveGame::GameID();
    if (id.empty() || !DAO::Save_Game_Data) return nullptr;
    return DAO::Save_Game_Data->getByid(DbString(id));
}

}  // namespace DB
