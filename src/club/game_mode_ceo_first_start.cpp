/*
 * Holds the one-time preparations of a save. Each has its own value in the player history sheet:
 * above 0 means it has run, and it is set to 1 at the end of the work, after which later calls
 * return false and change nothing.
 */
#include "club/flow/player_controller_ceo.h"
#include "club/flow/world_generation.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/scene/scene_loader.h"
#include "core/time/schedule_manager.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "league/ceo_random_mail_generator.h"

namespace club {
namespace {

bool done(const char* key) {
    return core::GameMode_DataManager::GetPlayerHistorySheet(key)->Value > 0;
}

void markDone(const char* key) {
    core::GameMode_DataManager::GetPlayerHistorySheet(key)->Value = 1;
}

}  // namespace

bool GameMode_CEO::CheckFirstTime() {
    if (done(DB::SheetKey::ceo_CheckFirstTime)) return false;
    // Comes first: the market, the team averages and the relations below are built after the
    // world's first-start preparation.
    club_flow::WorldGeneration::prepareFirstStart();
    if (m_ceoMarket) {
        GameMode_CEOMarket::GenerateFreeAgents();
        GameMode_CEOMarket::GenerateFreeStaff();
    }
    for (const auto& team : *DB::DAO::kyn_team_data->fill())
        DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*team, false);
    DB::CCeo_Team_RelationDAO::InitTeamRelations();
    // Both branches switch the season on; the sheet value is the fallback when the mode has no
    // data manager.
    if (m_dataManager)
        m_dataManager->setSeasonActive(true);
    else
        core::GameMode_DataManager::GetPlayerHistorySheet("ceo_season_active")->Value = 1;
    // Set only after the steps above, so a run that does not get this far is not recorded as done.
    markDone(DB::SheetKey::ceo_CheckFirstTime);
    return true;
}

bool GameMode_CEO::CheckFirstTimeHouse() {
    if (done(DB::SheetKey::ceo_CheckFirstTimeHouse)) return false;
    PlayerControllerCEO::m_showIntroHouse = true;
    markDone(DB::SheetKey::ceo_CheckFirstTimeHouse);
    return true;
}

bool GameMode_CEO::PrepareGameAfterCreation() {
    // Outside the home scene it returns without marking, so a later call at home can still do the
    // work.
    if (!core::SceneLoader::IsHome() || done(DB::SheetKey::ceo_PrepareGameAfterCreation))
        return false;
    league::CEORandomMailGenerator::Instance().checkMailGeneration();
    // The hours are added before the moods are refreshed, so the refresh follows the clock change.
    if (core::ScheduleManager::Instance) core::ScheduleManager::Instance->AddHoursHard(10, false);
    if (m_ceoTeam) {
        m_ceoTeam->RefreshMoodState(false);
        m_ceoTeam->ResetCEOConfidence();
    }
    markDone(DB::SheetKey::ceo_PrepareGameAfterCreation);
    return true;
}

}  // namespace club
