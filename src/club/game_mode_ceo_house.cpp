/*
 * Reads the club's house level from the save and moves the club to the next house when it can pay.
 * The level is the only state kept here for the house: the current house, the next one and its
 * price are looked up from it each time. An upgrade charges the price, raises the level, resets
 * the structures and then loads the new scene.
 */
#include <string>

#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_finances.h"
#include "core/achievements/game_mode_challenges.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "core/screens/alert_requests.h"
#include "core/screens/screen_service.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/hub/player_history_sheet.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"

namespace club {
namespace {

// The save's house level; 0 before the game has a save row.
int houseLevel() {
    DB::CSave_Game_DataPtr save = DB::SaveGame::FindSaveGameData();
    return save ? save->House : 0;
}

float clubMoney() {
    return core::GameMode_DataManager::GetPlayerHistorySheet("money")->Value;
}

}  // namespace

DB::CCeo_List_HousesTeamsPtr GameMode_CEO::GetHouseData() {
    return DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(houseLevel());
}

// The id is appended after a fixed zero: house 3 gives a name ending in "_03".
base::TSResourceEntry GameMode_CEO::GetHouseIcon(const DB::CCeo_List_HousesTeams& house) {
    return base::TSResourceEntry{"HouseIcons/_ui_ceo_house_sprite_0" + std::to_string(house.id)};
}

// False at the last level, where no next house exists. Having exactly the price is enough.
bool GameMode_CEO::CanUpgradeHome() {
    auto next = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(houseLevel() + 1);
    return next && clubMoney() >= static_cast<float>(next->Relocation_money);
}

// Returns false before changing anything if there is no next house or too little money.
bool GameMode_CEO::UpgradeHouse() {
    auto next = DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(houseLevel() + 1);
    if (!next || !CanUpgradeHome()) return false;

    // Booked as a negative amount, so a price of 5000 is entered as -5000.
    if (m_ceoFinances)
        m_ceoFinances->ProcesarMovimientoDeDinero(FinancesType::Alquiler,
                                                  -static_cast<float>(next->Relocation_money),
                                                  std::to_string(next->id), false, true);
    if (m_ceoFinances) m_ceoFinances->ProcessCurrentFinances();

    // From here on the house lookups give the new house, so the level must rise before the scene
    // loads and after the price is settled.
    DB::SaveGame::GetSaveGameData()->House += 1;
    DB::CCeo_StructuresDAO::ResetUpgrades();
    if (m_challenges) m_challenges->checkHouseChallenges(next);

    core::SceneLoader::LoadCEOHouse();
    if (m_dataManager) m_dataManager->setPeopleWaitingOutside(core::CEOPeopleWaitingType::NONE, 0);
    PlayerControllerCEO::m_showIntroHouse = true;

    // Saving comes last, to include the whole move; if saving is not allowed now, the upgrade
    // still counts and true is returned.
    if (DB::SaveGame::CanSaveGame(false)) DB::SaveGame::AutoSave();
    return true;
}

void GameMode_CEO::OnCanNotExecuteTask() {
    // A refusal the player meets in play: told on screen, a warning in the log.
    engine::Log::warning("CAN NOT EXECUTE TASK, MATCH OR NIGHT COMMING SOON!");
    core::screens().open(
        core::AlertRequest{"_ui_task_no_time_title", "_ui_task_no_time", false, nullptr});
}

}  // namespace club
