#include "club/flow/club_founding.h"

#include <algorithm>
#include <string>

#include "base/util/enum_util.h"
#include "club/game_mode_ceo.h"
#include "club/game_mode_ceo_market.h"
#include "club/game_mode_ceo_team.h"
#include "data/catalogs/catalog_util.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/catalogs/sponsors.h"
#include "data/club/salaries.h"
#include "data/club/staff_state.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/contracts.h"
#include "data/league/kyn_league_type.h"
#include "data/league/teams.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace club_flow {
namespace {

constexpr int kLineUpSize = 5;
constexpr int kContractYears = 2;
constexpr int kDefaultObjective = 3;
// The staff row of the player's own CEO and the team the founding team's CEO goes to.
constexpr int kPlayerCeoStaffId = 1;
constexpr int kFormerCeoTeam = 1;

int currentSeason() {
    return DB::truncToInt(
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::ceo_current_season)
            ->Value);
}

// The signing of a starter, through the market when there is one.
void sign(int teamId, const DB::CGamer_Data_Ceo& gamer, DB::TeamRoleType role) {
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    float level = DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, true);
    auto band = DB::CCeo_List_Player_SalariesDAO::GetSalaryRange(DB::truncToInt(level));
    float clausule = band ? static_cast<float>(band->max_clausula) : contract->clausule;
    if (club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get()) {
        market->PlayerEndNegotiation_Success(teamId, gamer.id.get(), contract->salary, clausule,
                                             kContractYears, role, -1, true);
    } else {
        contract->clausule = clausule;
        contract->years = kContractYears;
        contract->contract_role = DB::DbString(enumName(role));
    }
    contract->role = DB::DbString(enumName(role));
    DB::DAO::kyn_team_member->save(contract);
}

void moveCeos(int teamId) {
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(teamId))
        if (staff->type == "CEO") {
            staff->id_team = kFormerCeoTeam;
            DB::DAO::Ceo_Staff_State->save(staff, false);
            break;
        }
    for (const auto& staff : *DB::DAO::Ceo_Staff_State->fill())
        if (staff->id_staff == kPlayerCeoStaffId) {
            staff->id_team = teamId;
            DB::DAO::Ceo_Staff_State->save(staff, false);
            return;
        }
    engine::Log::error("The player's CEO has no staff row: the club has no CEO");
}

void signDefaultSponsor() {
    const auto defaults = DB::DAO::Ceo_List_Sponsor_Default->fill();
    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (defaults->empty() || !team) {
        engine::Log::warning("No default sponsor or club team: the club starts without sponsor");
        return;
    }
    team->SetMainSponsor(DB::DAO::Ceo_List_Sponsors->getByid((*defaults)[0]->sponsorId),
                         DB::DAO::Ceo_List_Sponsors_Objectives->getByid(kDefaultObjective),
                         currentSeason());
}

}  // namespace

int ClubFounding::foundingTeamId() {
    int id = 0;
    for (const auto& team :
         DB::DAO::kyn_team_data->fillBycurrent_division(enumName(DB::KYNLeagueType::LeagueBronze)))
        id = std::max(id, team->id.get());
    return id;
}

std::vector<DB::CGamer_Data_CeoPtr> ClubFounding::defaultGamers() {
    std::vector<DB::CGamer_Data_CeoPtr> gamers;
    for (const auto& row : *DB::DAO::Ceo_List_Gamer_Default->fill())
        if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(row->gamerId)) gamers.push_back(gamer);
    return gamers;
}

std::vector<DB::CGamer_Data_CeoPtr> ClubFounding::defaultLineUp() {
    std::vector<DB::CGamer_Data_CeoPtr> boxes(kLineUpSize);
    std::vector<DB::CGamer_Data_CeoPtr> unplaced;
    for (const auto& gamer : defaultGamers()) {
        int box = gamer->natural_position - 1;
        if (box >= 0 && box < kLineUpSize && !boxes[box])
            boxes[box] = gamer;
        else
            unplaced.push_back(gamer);
    }
    for (auto& box : boxes)
        if (!box && !unplaced.empty()) {
            box = unplaced.front();
            unplaced.erase(unplaced.begin());
        }
    if (std::any_of(boxes.begin(), boxes.end(), [](const auto& gamer) { return !gamer; }))
        return {};
    return boxes;
}

bool ClubFounding::foundDefaultClub() {
    const int teamId = foundingTeamId();
    const auto lineUp = defaultLineUp();
    auto kynTeam = DB::DAO::kyn_team_data->getByid(teamId);
    bool contracts = std::all_of(lineUp.begin(), lineUp.end(), [](const auto& gamer) {
        return DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get()) != nullptr;
    });
    if (!kynTeam || lineUp.empty() || !contracts) {
        engine::Log::warning(
            "The new club cannot be founded: no Bronze team, five default "
            "gamers or their contracts");
        return false;
    }

    // The team's members go where the chosen gamers come from; the chosen join the team.
    const auto members = DB::DAO::kyn_team_member->fillByid_team(teamId);
    for (size_t k = 0; k < members.size() && k < lineUp.size(); ++k) {
        members[k]->id_team = DB::DAO::kyn_team_member->getByid_gamer(lineUp[k]->id.get())->id_team;
        DB::DAO::kyn_team_member->save(members[k]);
    }
    for (size_t position = 0; position < lineUp.size(); ++position) {
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(lineUp[position]->id.get());
        contract->id_team = teamId;
        DB::DAO::kyn_team_member->save(contract);
        // The box the gamer was chosen for.
        lineUp[position]->current_position = static_cast<int>(position) + 1;
        DB::DAO::Gamer_Data_Ceo->save(lineUp[position]);
    }

    // The best starter captains the team; the signing keeps each in his box.
    const auto starters = DB::Ckyn_team_dataDAO::getGamersCEOForTeamOrderedByLevel(teamId);
    for (size_t place = 0; place < starters.size(); ++place) {
        DB::CGamer_Data_Ceo& gamer = *starters[place];
        if (gamer.gamer_progression == "GOLDEN") gamer.gamer_progression = DB::DbString("SILVER");
        const int position = gamer.current_position;
        sign(teamId, gamer, place == 0 ? DB::TeamRoleType::CAPTAIN : DB::TeamRoleType::STARTER);
        gamer.current_position = position;
        DB::DAO::Gamer_Data_Ceo->save(starters[place]);
    }

    DB::CCeo_Team_DataDAO::CreateClub(teamId, kynTeam->name.str());
    club::GameMode_CEO::SetTeamCreated();
    moveCeos(teamId);
    DB::CCeo_List_Init_Teams_DataDAO::generateMyInitGamers();
    signDefaultSponsor();
    return true;
}

}  // namespace club_flow
