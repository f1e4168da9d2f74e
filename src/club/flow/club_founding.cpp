/*
 * Turns a filled-in NewClub into league, contract and staff rows. A NewClub can come from
 * defaultClub, which builds one from the default tables, or from a caller's own choices. Its
 * finish first runs missing, then exchanges the rosters, signs the starters, writes the founding
 * data if asked and signs the sponsor last. There is no rollback, and the later steps use rows
 * without null tests, so a new step that relies on another row needs its own check in missing.
 */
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
#include "data/world/countries.h"
#include "data/world/init_gamers.h"
#include "data/world/init_teams.h"
#include "engine/core/log.h"

namespace club_flow {
namespace {

// The staff row of the player's own CEO and the team the founding team's CEO goes to.
constexpr int kPlayerCeoStaffId = 1;
constexpr int kFormerCeoTeam = 1;
// Team id 0 on a contract marks a gamer without a team.
constexpr int kFreeAgents = 0;

int currentSeason() {
    return DB::truncToInt(
        DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet(DB::SheetKey::ceo_current_season)
            ->Value);
}

int level(const DB::CGamer_Data_Ceo& gamer) {
    // The average is cut, not rounded: 74.9 counts as level 74, and the salary band is looked up
    // with that.
    return DB::truncToInt(DB::CGamer_Data_CeoDAO::getGamerSkillAvg(&gamer, true));
}

// The signing of a starter through the market (without one, the contract's own columns).
void sign(int teamId, const DB::CGamer_Data_Ceo& gamer, DB::TeamRoleType role) {
    // Neither the contract nor the band is tested here; missing has already confirmed both for the
    // chosen gamers.
    auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer.id.get());
    auto band = DB::CCeo_List_Player_SalariesDAO::GetSalaryRange(level(gamer));
    // The release clause is set to the top of the band for the gamer's level, while the salary
    // stays as the contract has it.
    auto clausule = static_cast<float>(band->max_clausula);
    if (club::GameMode_CEOMarket* market = club::GameMode_CEOMarket::Get()) {
        market->PlayerEndNegotiation_Success(teamId, gamer.id.get(), contract->salary, clausule,
                                             ClubFounding::kContractYears, role, -1, true);
    } else {
        engine::Log::warning("No market: the starter's contract is written without a transfer");
        contract->id_team = teamId;
        contract->clausule = clausule;
        contract->years = ClubFounding::kContractYears;
        contract->contract_role = DB::DbString(enumName(role));
    }
    // The role is written and saved on both paths, with or without a market.
    contract->role = DB::DbString(enumName(role));
    DB::DAO::kyn_team_member->save(contract);
}

// The order matters: the team's present CEO is looked for before the player's CEO joins, otherwise
// the search could find the player's own row. Only the first CEO found is moved.
void moveCeos(int teamId) {
    for (const auto& staff : DB::DAO::Ceo_Staff_State->fillByid_team(teamId))
        if (staff->type == enumName(club::CEOStaffType::CEO)) {
            staff->id_team = kFormerCeoTeam;
            break;
        }
    if (auto player = DB::DAO::Ceo_Staff_State->getByid_staff(kPlayerCeoStaffId)) {
        player->id_team = teamId;
        DB::DAO::Ceo_Staff_State->save(player, false);
    } else {
        engine::Log::error("The player's CEO has no staff row: the club has no CEO");
    }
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
    // A default row whose gamer record does not exist is skipped, so the list can be shorter than
    // the table.
    for (const auto& row : *DB::DAO::Ceo_List_Gamer_Default->fill())
        if (auto gamer = DB::DAO::Gamer_Data_Ceo->getByid(row->gamerId)) gamers.push_back(gamer);
    return gamers;
}

NewClub ClubFounding::defaultClub() {
    NewClub club;
    club.founding = true;
    club.teamId = foundingTeamId();
    // Position 1 goes to box 0 and position 5 to box 4. A position outside 1 to 5 has no box; a
    // box left empty is later reported by missing.
    for (const auto& gamer : defaultGamers())
        if (gamer->natural_position >= 1 && gamer->natural_position <= 5)
            club.gamers[static_cast<size_t>(gamer->natural_position - 1)] = gamer;
    if (auto team = DB::DAO::kyn_team_data->getByid(club.teamId)) {
        club.name = team->name.str();
        club.countryId = team->id_country;
    }
    const auto defaults = DB::DAO::Ceo_List_Sponsor_Default->fill();
    // Only the first row of the default table counts; with an empty table the sponsor stays null.
    if (!defaults->empty())
        club.sponsor = DB::DAO::Ceo_List_Sponsors->getByid((*defaults)[0]->sponsorId);
    club.objective = DB::DAO::Ceo_List_Sponsors_Objectives->getByid(kDefaultObjective);
    return club;
}

std::string ClubFounding::storedName(const std::string& typed) {
    std::string name = typed;
    // The cast matters where char is signed: bytes of accented letters in UTF-8 would be negative
    // and pass for control characters. So "Los", TAB, "Toros" becomes "Los Toros", while an
    // accented letter keeps its bytes. The length never changes.
    for (char& c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return name;
}

// Gathers every gap instead of stopping at the first, so one log entry shows them all.
std::vector<std::string> ClubFounding::missing(const NewClub& club) {
    std::vector<std::string> lines;
    if (!DB::DAO::kyn_team_data->getByid(club.teamId))
        lines.push_back("the league team " + std::to_string(club.teamId));
    if (!club.sponsor) lines.push_back("the main sponsor");
    if (!club.objective) lines.push_back("the sponsor's objective");
    for (size_t i = 0; i < club.gamers.size(); ++i) {
        const std::string position = "position " + std::to_string(i + 1);
        const auto& gamer = club.gamers[i];
        if (!gamer) {
            lines.push_back("a gamer for " + position);
            // The checks below read the gamer, so an empty box ends its turn here.
            continue;
        }
        const std::string who = "gamer " + std::to_string(gamer->id.get());
        // Box 2 accepts only natural position 3. As a gamer has one natural position, this also
        // keeps the same gamer from filling two boxes.
        if (gamer->natural_position != static_cast<int>(i) + 1)
            lines.push_back(who + " does not play " + position);
        if (!DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get()))
            lines.push_back("the contract of " + who);
        if (!DB::CCeo_List_Player_SalariesDAO::GetSalaryRange(level(*gamer)))
            lines.push_back("a salary band for level " + std::to_string(level(*gamer)) + " (" +
                            who + ")");
    }
    // A rebuilt club keeps its country, so the id is checked only when founding will write it.
    if (club.founding && !DB::DAO::Ceo_List_Countries->getByid(club.countryId))
        lines.push_back("the country " + std::to_string(club.countryId));
    return lines;
}

bool ClubFounding::finish(const NewClub& club) {
    const std::vector<std::string> lacking = missing(club);
    if (!lacking.empty()) {
        std::string text = "The new club cannot be finished; missing:";
        for (const auto& line : lacking)
            text += "\n- " + line;
        engine::Log::error(text);
        return false;
    }
    const int teamId = club.teamId;

    // The team's members go where the chosen gamers come from; the chosen join the team in the
    // line-up position of their box. A rebuilt club keeps its members past the fifth; a founded
    // one holds its five alone, so the league team's bench goes to the free agents.
    const auto members = DB::DAO::kyn_team_member->fillByid_team(teamId);
    // The origins are noted before any contract changes, because the loops below overwrite
    // id_team.
    std::vector<int> origins;
    for (const auto& gamer : club.gamers)
        origins.push_back(DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get())->id_team);
    // Example with seven members and five gamers from other teams: members 0 to 4 take the five
    // origins in box order. Members 5 and 6 become free agents when founding; otherwise the loop
    // stops and they stay.
    for (size_t k = 0; k < members.size(); ++k) {
        if (k < origins.size())
            members[k]->id_team = origins[k];
        else if (club.founding)
            members[k]->id_team = kFreeAgents;
        else
            break;
        DB::DAO::kyn_team_member->save(members[k]);
    }
    // Has to follow the exchange: a chosen gamer who was already a member may just have been sent
    // away, and this brings him back.
    for (const auto& gamer : club.gamers) {
        auto contract = DB::DAO::kyn_team_member->getByid_gamer(gamer->id.get());
        contract->id_team = teamId;
        DB::DAO::kyn_team_member->save(contract);
        gamer->current_position = gamer->natural_position;
    }

    // The best starter captains the team; all sign for two years.
    const auto starters = DB::Ckyn_team_dataDAO::getGamersCEOForTeamOrderedByLevel(teamId);
    // The list is read after the exchange, so it holds the new roster. Place 0 becomes captain and
    // places 1 to 4 starters; anyone further down a larger squad gets no new contract here.
    for (size_t place = 0; place < starters.size() && place < club.gamers.size(); ++place) {
        DB::CGamer_Data_Ceo& gamer = *starters[place];
        // A GOLDEN progression drops to SILVER on joining; other values are kept.
        if (gamer.gamer_progression == "GOLDEN") gamer.gamer_progression = DB::DbString("SILVER");
        sign(teamId, gamer, place == 0 ? DB::TeamRoleType::CAPTAIN : DB::TeamRoleType::STARTER);
    }

    club::GameMode_CEOTeam* team = club::GameMode_CEOTeam::Get();
    if (club.founding) {
        auto kynTeam = DB::DAO::kyn_team_data->getByid(teamId);
        kynTeam->real_licence = false;
        kynTeam->id_country = club.countryId;
        kynTeam->name = DB::DbString(storedName(club.name));
        DB::DAO::kyn_team_data->save(kynTeam);
        // The club takes its name from the league row just saved, so both hold the cleaned name
        // and not the typed one.
        DB::CCeo_Team_DataDAO::CreateClub(teamId, kynTeam->name.str());
        club::GameMode_CEO::SetTeamCreated();
        moveCeos(teamId);
        DB::CCeo_List_Init_Teams_DataDAO::generateMyInitGamers(teamId);
        if (team) team->startRoutine(team->Init());
    }

    // In season 4, a founded club signs its sponsor for season 4 and a rebuilt one for season 5.
    const int season = club.founding ? currentSeason() : currentSeason() + 1;
    // Without a club team only the sponsor is left out; the rosters and contracts are already
    // written, so the result is still true.
    if (team)
        team->SetMainSponsor(club.sponsor, club.objective, season);
    else
        engine::Log::error("No club team: the main sponsor is not signed");
    return true;
}

}  // namespace club_flow
