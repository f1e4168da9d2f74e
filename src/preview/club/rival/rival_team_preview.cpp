/*
 * Chooses a team other than the player's club and opens the rival screen on it. A team that
 * already has a contracted gamer is preferred and used as it stands; failing that, a team is given
 * a league, a standing and five gamers. The opener then makes sure a relation with the chosen team
 * exists before it sends the request, which carries only the team's id.
 */
#include "preview/club/rival/rival_team_preview.h"

#include "core/screens/match_requests.h"
#include "core/screens/screen_service.h"
#include "preview/preview_league.h"

#include <memory>
#include <vector>

#include "data/catalogs/gamer_data.h"
#include "data/characters/character_bio.h"
#include "data/club/team_relation.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/teams.h"
#include "preview/screen_previews.h"
#include "ui/framework/game_mode_gui_manager.h"
#include "ui/layouts/screen_types.h"

namespace vantaro {
namespace {

constexpr int kTeam = 990701;
constexpr int kLeague = 990711;
const char* const kNicks[] = {"Vex", "Nimbo", "Kaia", "Drift", "Osk"};

int teamToShow() {
    // A rival: a team other than the player's club.
    const int club = savedClubTeamId();
    // The first contract that passes wins. It needs a positive team id, a team other than the club
    // and a team record that exists, so the screen is not sent to an id without data. Returning
    // here saves nothing.
    for (const auto& contract : *DB::DAO::kyn_team_member->fill())
        if (contract && contract->id_team > 0 && contract->id_team != club &&
            DB::DAO::kyn_team_data->getByid(contract->id_team))
            return contract->id_team;
    // A team of the game's table, with its own name, emblem and country; a fixture team only
    // when the table has none.
    const std::vector<int> table = tableTeamIds(1);
    DB::Ckyn_team_dataPtr team =
        table.empty() ? nullptr : DB::DAO::kyn_team_data->getByid(table[0]);
    // Covers both an empty table and a listed id whose record is not found.
    if (!team) {
        team = std::make_shared<DB::Ckyn_team_data>();
        team->id = kTeam;
        team->name = DB::DbString("North Wolves");
        team->conference = DB::DbString("west_europe");
        team->id_country = 1;
    }
    // Applies to a table team as well as the fixture one: its division is set to match the league
    // saved below, and the change is stored.
    team->current_division = DB::DbString("LeagueSilver");
    DB::DAO::kyn_team_data->save(team, false);
    const int shown = team->id.get();
    savePreviewSeasonLeague(kLeague, "LeagueSilver");
    // The standing joins the team to the league just saved. It reuses the league's number as its
    // own id, while idLeague is the field that makes the link.
    auto standing = std::make_shared<DB::Ckyn_league_team>();
    standing->id = kLeague;
    standing->idLeague = kLeague;
    standing->idTeam = shown;
    standing->ranking_score = 12;
    DB::DAO::kyn_league_team->save(standing, false);
    for (int i = 0; i < 5; ++i) {
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        // Ids run from 990711 to 990715, one for each position from 1 to 5.
        gamer->id = kTeam + 10 + i;
        gamer->natural_position = gamer->current_position = i + 1;
        // All four skills rise by 4 with each gamer: 50, 54, 58, 62 and 66.
        gamer->Skill1 = gamer->Skill2 = gamer->Skill3 = gamer->Skill4 = 50 + 4 * i;
        gamer->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = gamer->id.get();
        bio->Nick = DB::DbString(kNicks[i]);
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        // Gamer, bio and contract share one id. The contract's team id is what puts the gamer in
        // the shown team, and what lets the search at the top find this team the next time.
        contract->id = gamer->id.get();
        contract->id_gamer = gamer->id.get();
        contract->id_team = shown;
        DB::DAO::kyn_team_member->save(contract, false);
    }
    return shown;
}

}  // namespace

void openRivalTeamPreview() {
    ui::GameMode_GUIManager* manager = ui::UI::Get();
    if (!manager) return;
    const int team = teamToShow();
    // An existing relation keeps its amount; 64 is only the starting value for a team that has
    // none.
    if (!DB::DAO::Ceo_Team_Relation->getByidTeam(team)) {
        auto relation = std::make_shared<DB::CCeo_Team_Relation>();
        relation->idTeam = team;
        relation->amount = 64;
        DB::DAO::Ceo_Team_Relation->save(relation, true);
    }
    core::screens().open(core::StackedRivalTeamRequest{team});
}

namespace {

// The rival team screen on a team of the game's table.
const ScreenPreview kCeoNpcTeamPreview{
    ui::GUIType::CEO_NPC_TEAM,
    [](ui::GameMode_GUIManager&, const layout::ScreenType&) { openRivalTeamPreview(); }};

}  // namespace

}  // namespace vantaro
