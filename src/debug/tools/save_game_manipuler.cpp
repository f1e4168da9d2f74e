/*
 * Loads one save, renames a character and a team in the loaded data tables, and writes the result
 * under the output name. The renaming waits for the load's callback, because the rows it edits
 * come from that save. Names are logged before and after the edit.
 */
#include "debug/tools/save_game_manipuler.h"

#include "core/save/save_data_manager.h"
#include "data/characters/character_bio.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace debug {

namespace {

void logNames() {
    auto bio = DB::DAO::Character_Bio->getByid(SaveGameManipuler::kManagerBioId);
    auto team = DB::DAO::Ceo_Team_Data->getByid(SaveGameManipuler::kClubTeamId);
    engine::Log::info(std::string("loaded ok ") + (bio ? bio->Name.str() : std::string()));
    engine::Log::info(std::string("loaded ok ") + (team ? team->name.str() : std::string()));
}

}  // namespace

void SaveGameManipuler::start() {
    DB::ISaveDataManager* saves = DB::SaveDataManager::Instance();
    if (!saves) return;
    // The reference is tested before this is used, so a component destroyed before the load
    // reports back is left alone.
    saves->LoadGame(filenameInput, [this, self = engine::Ref<SaveGameManipuler>(this)] {
        if (self) renameAndWrite();
    });
}

void SaveGameManipuler::renameAndWrite() {
    logNames();
    if (auto bio = DB::DAO::Character_Bio->getByid(kManagerBioId))
        bio->Name = DB::DbString(kManagerName);
    if (auto team = DB::DAO::Ceo_Team_Data->getByid(kClubTeamId))
        team->name = DB::DbString(kTeamName);
    // The same team id is looked up in two tables, and both rows get the new name.
    if (auto team = DB::DAO::kyn_team_data->getByid(kClubTeamId))
        team->name = DB::DbString(kTeamName);
    logNames();
    if (DB::ISaveDataManager* saves = DB::SaveDataManager::Instance())
        saves->SaveGame(filenameOutput);
}

}  // namespace debug
