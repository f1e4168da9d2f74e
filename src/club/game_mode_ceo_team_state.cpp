#include <string>

#include "club/ceo_team_events.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/events/event_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/experience.h"
#include "data/club/team_data.h"
#include "data/league/teams.h"
#include "data/store/dao.h"
#include "engine/core/log.h"
#include "house/ceo_staff_member.h"

namespace club {

namespace {

// A story block is unlocked when its row exists.
bool isBlockUnlocked(const char* block) {
    return DB::DAO::Ceo_HistoryBlocks->findFirst(&DB::CCeo_HistoryBlocks::id_block, block) !=
           nullptr;
}

}  // namespace

DB::ClubMember* GameMode_CEOTeam::GetTeamMemberById(int gamerId) {
    engine::Log::error("NOT BUILT: GameMode_CEOTeam.GetTeamMemberById " + std::to_string(gamerId));
    return nullptr;
}

std::shared_ptr<DB::CCeo_Team_Data> GameMode_CEOTeam::CEOTeamData() {
    if (!ceoTeamData) {
        auto id = core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id");
        ceoTeamData = DB::DAO::Ceo_Team_Data->getByid(static_cast<int>(id->Value));
    }
    return ceoTeamData;
}

int GameMode_CEOTeam::TeamId() {
    auto row = CEOTeamData();
    return row ? row->id.get() : 0;
}

float GameMode_CEOTeam::CEOLevel() {
    if (!ceoLevel) {
        ceoLevel = core::GameMode_DataManager::GetPlayerHistorySheet("ceo_level");
        if (ceoLevel->Value == 0) ceoLevel->Value = 1;
    }
    return ceoLevel->Value;
}

float GameMode_CEOTeam::CEOExperience() {
    if (!ceoExperience)
        ceoExperience = core::GameMode_DataManager::GetPlayerHistorySheet("ceo_level_experience");
    return ceoExperience->Value;
}

void GameMode_CEOTeam::AddCEOExperience(float amount) {
    float newLevel = CEOLevel();
    float experience = CEOExperience() + amount;
    if (experience >= 100) {
        experience -= 100;
        newLevel += 1;
        ceoLevel->Value = newLevel;
    }
    ceoExperience->Value = experience;
    core::GameMode_EventManager::TriggerEvent(
        CEOLevelChangeEvent(newLevel, static_cast<int>(experience), amount));
}

void GameMode_CEOTeam::AddCEOExperience(
    const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& experienceRow) {
    if (!experienceRow || !isBlockUnlocked("CEO_EXPERIENCE")) return;
    AddCEOExperience(static_cast<float>(experienceRow->experience));
}

std::shared_ptr<DB::Ckyn_team_data> GameMode_CEOTeam::KynTeam() {
    return DB::DAO::kyn_team_data->getByid(TeamId());
}

DB::ClubStaff* GameMode_CEOTeam::GetStaffByType(CEOStaffType staffType, bool fetchTemporalStaff) {
    for (auto& member : fetchTemporalStaff ? temporalStaff : hiredStaff)
        if (member && member->staffType == staffType) return member.get();
    return nullptr;
}

}  // namespace club
