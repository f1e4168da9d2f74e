/*
 * Reads the save's House level afresh on each call and looks up its row.
 */
#include "club/house_data.h"

#include "data/store/save_game.h"

namespace club {

DB::CCeo_List_HousesTeamsPtr currentHouseData() {
    return DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(DB::SaveGame::GetSaveGameData()->House);
}

}  // namespace club
