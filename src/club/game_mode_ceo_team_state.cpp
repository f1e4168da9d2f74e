/*
 * Answers who the CEO's team is and how far the CEO has got, from saved rows that are loaded when
 * first asked for. CEOTeamData is the root: its id gives TeamId, which picks the row in KynTeam,
 * and name, level, conference and icon are read from that. A missing team gives a neutral answer
 * such as 0, an empty string or null. Experience goes the other way: AddCEOExperience writes the
 * level and experience rows, then tells listeners with an event.
 */
#include <string>

#include "base/club/ceo_team_events.h"
#include "base/events/event_manager.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "data/catalogs/missions.h"
#include "data/club/experience.h"
#include "data/club/fame_levels.h"
#include "data/club/season_history.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "engine/core/log.h"

namespace club {

namespace {

// A story block is unlocked when its row exists.
bool isBlockUnlocked(const char* block) {
    return DB::DAO::Ceo_HistoryBlocks->findFirst(&DB::CCeo_HistoryBlocks::id_block, block) !=
           nullptr;
}

}  // namespace

// Keeps the row after a successful lookup. A null result is looked up again on the next call, so
// callers must be ready for null.
std::shared_ptr<DB::CCeo_Team_Data> GameMode_CEOTeam::CEOTeamData() {
    if (!ceoTeamData) {
        auto id = core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id");
        ceoTeamData = DB::DAO::Ceo_Team_Data->getByid(static_cast<int>(id->Value));
    }
    return ceoTeamData;
}

// 0 stands for no team.
int GameMode_CEOTeam::TeamId() {
    auto row = CEOTeamData();
    return row ? row->id.get() : 0;
}

std::shared_ptr<DB::Ckyn_team_data> GameMode_CEOTeam::KynTeam() {
    // The id is compared on each call, so the kept row is replaced once TeamId changes.
    if (!kynTeamData || kynTeamData->id.get() != TeamId())
        kynTeamData = DB::DAO::kyn_team_data->getByid(TeamId());
    return kynTeamData;
}

std::string GameMode_CEOTeam::TeamName() {
    auto team = KynTeam();
    return team ? DB::Ckyn_team_dataDAO::getTeamName(*team) : std::string();
}

// Differs from TeamLevelNoPenalties just in the flag passed to getTeamLevel.
int GameMode_CEOTeam::TeamLevel() {
    auto team = KynTeam();
    return team ? DB::Ckyn_team_dataDAO::getTeamLevel(*team, true) : 0;
}

int GameMode_CEOTeam::TeamLevelNoPenalties() {
    auto team = KynTeam();
    return team ? DB::Ckyn_team_dataDAO::getTeamLevel(*team, false) : 0;
}

// Global is the answer both for no team and for a conference text that does not parse.
DB::KYNConferences GameMode_CEOTeam::TeamConference() {
    auto team = KynTeam();
    if (!team) return DB::KYNConferences::Global;
    return parseEnum<DB::KYNConferences>(team->conference.str(), true)
        .value_or(DB::KYNConferences::Global);
}

void GameMode_CEOTeam::GetTeamSprite(const DB::SpriteCallback& callback) {
    // Without a team the callback is not passed on, so a caller must not wait for it.
    if (auto team = KynTeam()) DB::Ckyn_team_dataDAO::getTeamIcon(*team, callback);
}

// Looked up from the follower count at each call, so it follows changes in followers.
std::shared_ptr<DB::CCeo_List_Fame_Levels> GameMode_CEOTeam::GetFameLevel() {
    auto row = CEOTeamData();
    return row ? DB::CCeo_List_Fame_LevelsDAO::GetFameLevelForFollowers(row->followers) : nullptr;
}

std::shared_ptr<DB::Cplayer_history_sheet> GameMode_CEOTeam::ceoConfidenceRow() {
    if (!_CEOConfidence_echelonsAdvisePosition)
        _CEOConfidence_echelonsAdvisePosition = core::GameMode_DataManager::GetPlayerHistorySheet(
            "_CEOConfidence_echelonsAdvisePosition");
    return _CEOConfidence_echelonsAdvisePosition;
}

void GameMode_CEOTeam::ResetCEOConfidence() {
    ceoConfidenceRow()->Value = 0;
}

std::shared_ptr<DB::CCeo_Season_History_Ceo> GameMode_CEOTeam::GetCurrentSeasonCEORegister() {
    int season = static_cast<int>(
        core::GameMode_DataManager::GetPlayerHistorySheet("ceo_current_season")->Value);
    if (auto row = DB::DAO::Ceo_Season_History_Ceo->getByseason(season)) return row;
    // An existing season row is returned even without a created team; a new one is made once the
    // team exists.
    if (!GameMode_CEO::HasCreatedTeam()) return nullptr;
    auto team = KynTeam();
    return DB::CCeo_Season_History_CeoDAO::GetOrCreateSeasonRow(
        season, TeamId(), team ? team->current_division.str() : std::string());
}

float GameMode_CEOTeam::CEOLevel() {
    if (!ceoLevel) {
        ceoLevel = core::GameMode_DataManager::GetPlayerHistorySheet("ceo_level");
        // A stored 0 counts as not set and becomes level 1 in the row itself, so this getter can
        // write.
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
    // These two getters also fill ceoLevel and ceoExperience, which are written through below.
    float newLevel = CEOLevel();
    float experience = CEOExperience() + amount;
    if (experience >= 100) {
        // Level 3 with 80 points plus 30 makes 110: level 4 with 10 points left.
        experience -= 100;
        newLevel += 1;
        ceoLevel->Value = newLevel;
    }
    ceoExperience->Value = experience;
    // Sent after both rows are written, and also without a new level. The event gets whole points,
    // while the row keeps the fraction.
    core::GameMode_EventManager::TriggerEvent(
        CEOLevelChangeEvent(newLevel, static_cast<int>(experience), amount));
}

void GameMode_CEOTeam::AddCEOExperience(
    const std::shared_ptr<DB::CCeo_List_Ceo_Experience>& experienceRow) {
    if (!experienceRow || !isBlockUnlocked("CEO_EXPERIENCE")) return;
    AddCEOExperience(static_cast<float>(experienceRow->experience));
}

}  // namespace club
