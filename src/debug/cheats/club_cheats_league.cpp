// The house, the visitors, the season flow and the league: next house, equal rival, division.

#include <algorithm>
#include <memory>
#include <string>

#include "base/ui/gui_type.h"
#include "club/flow/ceo_flow_state_events.h"
#include "club/flow/ceo_people_waiting_event.h"
#include "club/flow/player_controller_ceo.h"
#include "club/game_mode_ceo_team.h"
#include "club/game_mode_finances.h"
#include "club/house/ceo_house_structures_manager.h"
#include "core/data_manager/game_mode_data_manager.h"
#include "core/game_mode/game_mode_base.h"
#include "core/save/save_game.h"
#include "core/scene/scene_loader.h"
#include "data/catalogs/gamer_data.h"
#include "data/club/houses.h"
#include "data/club/structures.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "data/store/save_game_data.h"
#include "debug/cheats/club_cheats.h"
#include "match/match_enums.h"

namespace debug {

namespace {

void tellManager(const core::BaseEventPtr& event) {
    core::GameMode_Base* mode = core::GM::Get();
    if (club::PlayerControllerCEO* manager = mode ? mode->PlayerCEO() : nullptr)
        manager->ManageEvent(event);
}

// The team's line-up (current position 1 to 5) by natural position.
std::vector<DB::CGamer_Data_CeoPtr> lineUpByPosition(const DB::Ckyn_team_data& team) {
    // `playEqualRival` pairs two of these lists by index, so both sides need the same sort; equal
    // natural positions keep the order the team query gave.
    std::vector<DB::CGamer_Data_CeoPtr> lineUp;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(team, false))
        if (gamer && gamer->current_position <= 5) lineUp.push_back(gamer);
    std::stable_sort(lineUp.begin(), lineUp.end(), [](const auto& a, const auto& b) {
        return a->natural_position < b->natural_position;
    });
    return lineUp;
}

}  // namespace

void ClubCheats::breakRandomStructure() {
    if (house::CEOHouseStructuresManager* structures = house::CEOHouseStructuresManager::Instance())
        structures->breakStructure(nullptr);
}

void ClubCheats::moveToNextHouse() {
    auto save = DB::SaveGame::GetSaveGameData();
    // No save, or no house one level up, ends the command before anything is paid or changed.
    auto nextHouse =
        save ? DB::CCeo_List_HousesTeamsDAO::GetHouseByLevel(save->House + 1) : nullptr;
    if (!nextHouse) return;
    // The cost is booked as a negative amount: 5000 becomes -5000. Without a finances object the
    // move goes on with no payment.
    if (club::GameMode_Finances* finances = club::GameMode_Finances::Get())
        finances->ProcesarMovimientoDeDinero(club::FinancesType::Alquiler,
                                             -static_cast<float>(nextHouse->Relocation_money),
                                             std::to_string(nextHouse->id), false, true);
    save->House += 1;
    DB::CCeo_StructuresDAO::ResetUpgrades();
    core::SceneLoader::LoadCEOHouse();
    club::PlayerControllerCEO::m_showIntroHouse = true;
}

void ClubCheats::randomSpecialCharacter() {
    tellManager(std::make_shared<club::CEOPeopleWaitingOutsideEvent>(
        core::CEOPeopleWaitingType::SPECIAL_CHARACTERS));
}

void ClubCheats::specialCharacter(const std::string& idText) {
    // Whole numbers above zero only; anything else is ignored.
    if (idText.empty() || idText.size() > 9 ||
        !std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    // At most nine digits reach this line, so the largest value, 999999999, fits a 32-bit int and
    // `std::stoi` does not throw.
    const int id = std::stoi(idText);
    // Digits alone do not rule out zero: "000" passes the test above.
    if (id <= 0) return;
    // The event sent by `randomSpecialCharacter` is given only the type, so the chosen id has to
    // be stored first.
    if (core::GameMode_DataManager* data = core::DM::Get())
        data->setPeopleWaitingOutside(core::CEOPeopleWaitingType::SPECIAL_CHARACTERS, id);
    randomSpecialCharacter();
}

void ClubCheats::showStartSeason() {
    tellManager(std::make_shared<club::CEOShowStartSeasonEvent>());
}

void ClubCheats::showEndSeason() {
    if (core::GameMode_DataManager* data = core::DM::Get()) data->setSeasonActive(false);
    tellManager(std::make_shared<club::CEOShowEndSeasonEvent>());
}

void ClubCheats::openTravel() {
    tellManager(std::make_shared<club::CEOShowGenericGUIEvent>(ui::GUIType::CEO_PREPARE_TRAVEL));
}

void ClubCheats::playEqualRival() {
    auto next = DB::Ckyn_league_dataDAO::getMyNextMatch();
    if (!next) return;
    auto rival = DB::DAO::kyn_team_data->getByid(DB::Ckyn_league_dataDAO::getMyNextMatchRivalId());
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto clubTeam = club ? club->KynTeam() : nullptr;
    // Without a rival or a club team the skills stay as they are, and the match event is still
    // sent.
    if (rival && clubTeam) {
        const auto rivals = lineUpByPosition(*rival);
        const auto ours = lineUpByPosition(*clubTeam);
        // Stops at the shorter line-up. The rival at each place takes the four skills of our gamer
        // at the same place: a Skill1 of 40 becomes 70 when ours is 70. Nothing here restores the
        // old values.
        for (size_t i = 0; i < rivals.size() && i < ours.size(); ++i) {
            rivals[i]->Skill1 = ours[i]->Skill1;
            rivals[i]->Skill2 = ours[i]->Skill2;
            rivals[i]->Skill3 = ours[i]->Skill3;
            rivals[i]->Skill4 = ours[i]->Skill4;
        }
    }
    tellManager(std::make_shared<club::CEOPlayMatchEvent>(next, match::CEOMatchType::LEAGUE_MATCH));
}

// Exchanges the club with the third team of the target division's ranking: league rows, division
// names and undecided matches. The lookups that can end the command come before the first write,
// so a missing piece leaves the tables as they were.
void ClubCheats::changeLeague(DB::KYNLeagueType newLeague) {
    club::GameMode_CEOTeam* club = club::GameMode_CEOTeam::Get();
    auto clubTeam = club ? club->KynTeam() : nullptr;
    core::GameMode_DataManager* data = core::DM::Get();
    if (!clubTeam || !data) return;
    const std::string newDivision = enumName(newLeague);
    if (clubTeam->current_division.str() == newDivision) return;

    const auto standings = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
        data->getCurrentSeason(), DB::KYNConferences::Global, newLeague, 1);
    const auto currentLeagues = DB::Ckyn_league_dataDAO::getMyCurrentLeagues();
    if (standings.size() < 3 || currentLeagues.empty() || !currentLeagues.front()) return;
    const int clubId = clubTeam->id;
    std::shared_ptr<DB::Ckyn_league_team> clubStanding;
    // Rows of other leagues are passed over; the one in the club's first current league is the row
    // to exchange.
    for (const auto& row : DB::DAO::kyn_league_team->fillByidTeam(clubId))
        if (row && row->idLeague == currentLeagues.front()->id) clubStanding = row;
    if (!clubStanding || !standings[2]) return;

    // Kept before the overwrite. With club 7 and team 31, the target row changes from 31 to 7 and
    // the club's row from 7 to 31; the other fields stay, so each team takes over the other's
    // standing.
    const int swapId = standings[2]->idTeam;
    standings[2]->idTeam = clubId;
    clubStanding->idTeam = swapId;
    DB::DAO::kyn_league_team->save(standings[2], false);
    DB::DAO::kyn_league_team->save(clubStanding, false);
    // Copies the club's old division, so it has to run before `clubTeam->current_division` is set
    // below.
    if (auto swapTeam = DB::DAO::kyn_team_data->getByid(swapId))
        swapTeam->current_division = clubTeam->current_division;
    clubTeam->current_division = DB::DbString(newDivision);

    // A winner id of 0 marks a match as undecided; decided matches keep their teams.
    auto undecided = [](int teamId) {
        std::vector<DB::Ckyn_league_match_dataPtr> matches;
        for (const auto& match : DB::DAO::kyn_league_match_data->fillByidTeamWinner(0))
            if (match && (match->idTeam1 == teamId || match->idTeam2 == teamId))
                matches.push_back(match);
        return matches;
    };
    // Both lists are collected before any match is changed. Otherwise a club match 7 against 12,
    // already turned into 31 against 12, would be found for team 31 and turned back.
    const auto clubMatches = undecided(clubId);
    const auto swapMatches = undecided(swapId);
    // `from` has to be one of the two teams, as `undecided` ensures: when it is not the first, it
    // is taken to be the second.
    auto replace = [](const DB::Ckyn_league_match_dataPtr& match, int from, int to) {
        if (match->idTeam1 == from)
            match->idTeam1 = to;
        else
            match->idTeam2 = to;
        DB::DAO::kyn_league_match_data->save(match, false);
    };
    for (const auto& match : clubMatches)
        replace(match, clubId, swapId);
    for (const auto& match : swapMatches)
        replace(match, swapId, clubId);
    core::SceneLoader::LoadCEOHouse();
}

}  // namespace debug
