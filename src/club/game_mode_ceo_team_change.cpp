#include <string>

#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/ports/core_ports.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/houses.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace club {
namespace {

// The manager's new club starts in the second house.
constexpr int kNewClubHouseLevel = 1;

int currentTeamId(GameMode_CEOTeam* team) {
    if (team) return team->TeamId();
    return static_cast<int>(
        core::GameMode_DataManager::GetPlayerHistorySheet("mode_CEO_team_id")->Value);
}

// Every employee of the old team but the manager goes back to the free staff; the market picks
// the new team's coach, shrink and marketing employee where the house has room for them; the
// manager moves with the player.
void moveStaff(int oldTeam, int newTeam, const DB::CCeo_List_HousesTeamsPtr& house,
               const DB::Ckyn_team_dataPtr& newLeagueTeam) {
    const std::string manager(enumNameView(CEOStaffType::CEO));
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(oldTeam))
        if (staff->type.str() != manager) staff->id_team = 0;
    if (house) {
        const std::pair<CEOStaffType, int> kinds[] = {
            {CEOStaffType::Coach, house->coach_max_level},
            {CEOStaffType::Shrink, house->shrink_max_level},
            {CEOStaffType::Marketing, house->marketing_max_level}};
        for (const auto& [kind, maxLevel] : kinds) {
            if (maxLevel <= 0) continue;
            if (auto employee = GameMode_CEOMarket::EmployeeForIATeam(newLeagueTeam, kind))
                employee->id_team = newTeam;
        }
    }
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(oldTeam))
        if (staff->type.str() == manager) {
            staff->id_team = newTeam;
            break;
        }
}

void signMainSponsor(GameMode_CEOTeam* team) {
    DB::CCeo_List_SponsorsDAO::DeleteAllSponsorStates();
    auto available = DB::CCeo_List_SponsorsDAO::GetAvailableSponsors(true);
    if (available.empty()) {
        engine::Log::warning(
            "No sponsor is available to the club's division; the new club signs none");
        return;
    }
    auto sponsor = available[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(available.size())))];
    auto objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(engine::Random::Range(0, 5));
    if (team) team->SetMainSponsor(sponsor, objective, -1);
}

}  // namespace

void GameMode_CEO::ExecuteTeamChange(int idTeam) {
    startRoutine(cExecuteTeamChange(idTeam));
}

engine::Routine GameMode_CEO::cExecuteTeamChange(int idTeam) {
    base::port<core::ScreenPort>().LoadingShow();
    co_await engine::nextFrame();

    UnSet_GameOver();
    int oldTeam = currentTeamId(m_ceoTeam);
    // The club row, the objective and the followers of the unknown fame level.
    DB::CCeo_Team_DataDAO::ChangeClub(idTeam);

    if (m_ceoFinances) m_ceoFinances->RestartEchelonsRegistry();
    if (m_ceoTeam) m_ceoTeam->ResetCEOConfidence();

    auto leagueTeam = DB::DAO::kyn_team_data->getByid(idTeam);
    if (leagueTeam) DB::Ckyn_team_dataDAO::getTeamSkillsAvg(*leagueTeam, false);

    DB::CSave_Game_DataPtr save = DB::SaveGame::GetSaveGameData();
    save->House = kNewClubHouseLevel;
    moveStaff(oldTeam, idTeam, DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(kNewClubHouseLevel),
              leagueTeam);

    float money = core::GameMode_DataManager::GetPlayerHistorySheet("money")->Value;
    if (m_ceoFinances)
        m_ceoFinances->ProcesarMovimientoDeDinero(FinancesType::Initial, -money,
                                                  std::to_string(idTeam), false, true);

    // The club team manager still holds the old team, so the sponsors are the old division's.
    signMainSponsor(m_ceoTeam);

    save->House = kNewClubHouseLevel;
    core::SceneLoader::LoadCEOHouse();
}

}  // namespace club
