/*
 * Builds the league world and makes the first rolls on it, each stage guarded by a saved value so
 * that it is not repeated. The tables are checked before anything is generated, and the generation
 * flag is written last.
 */
#include "club/flow/world_generation.h"

#include <string>

#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/world/bd_initializer.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace club_flow {
namespace {
constexpr const char* kGenerationKey = "DINAMIC_TABLES_GENERATION";
}  // namespace

bool WorldGeneration::generateNewGameWorld() {
    using namespace DB;
    auto done = Cplayer_history_sheetDAO::GetPlayerHistorySheet(kGenerationKey);
    if (done->Value != 0) return true;
    auto missing = CCeo_List_Init_Teams_DataDAO::checkInitTables();
    // All gaps are logged, not just the first, and the return leaves the flag at 0, so a later
    // call checks the tables again.
    if (!missing.empty()) {
        for (const auto& line : missing)
            engine::Log::error("The initial world tables lack " + line);
        engine::Log::error("The league world is not generated");
        return false;
    }
    CCeo_List_Init_Teams_DataDAO::selectInitTeams();
    BDInitializer::generateFreeMembers();
    BDInitializer::generateStaff();
    BDInitializer::generateRemainingBios();
    done->Value = 1;
    return true;
}

bool WorldGeneration::prepareFirstStart() {
    using namespace DB;
    auto firstTime = Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_CheckFirstTime);
    // This key is only read here: until the start-up sets it, another call would roll everything
    // again.
    if (firstTime->Value > 0) return false;
    CCeo_List_Init_Teams_DataDAO::generateInitGamers();
    CCeo_List_Init_Teams_DataDAO::generateMyInitGamers();
    CCeo_List_Init_Teams_DataDAO::setFavouriteTactics();
    return true;
}

}  // namespace club_flow
