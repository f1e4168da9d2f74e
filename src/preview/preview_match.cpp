#include "preview/preview_match.h"

#include <memory>
#include <set>
#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/catalogs/tactics.h"
#include "data/characters/character_bio.h"
#include "data/hub/dao.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/next_match_info.h"
#include "data/league/teams.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"

namespace vantaro {
namespace {

constexpr int kFirstFixtureTeam = 990901;
constexpr int kFirstFixtureGamer = 990911;  // team i's gamer at position p: + 10 * i + p - 1
constexpr int kStarters = 5;

struct FixtureGamer {
    const char* name;
    const char* surname;
    const char* nick;
    int skill;
};

const FixtureGamer kGamers[2][kStarters] = {
    {{"Pablo", "Ruiz", "Torque", 68},
     {"Ines", "Mora", "Kestrel", 72},
     {"Jonas", "Berg", "Halo", 65},
     {"Aitor", "Sanz", "Riven", 70},
     {"Clara", "Vidal", "Moth", 61}},
    {{"Theo", "Lund", "Brakk", 66},
     {"Noa", "Prieto", "Sable", 69},
     {"Ivan", "Roca", "Pyre", 63},
     {"Elsa", "Marin", "Quill", 71},
     {"Hugo", "Dorn", "Wisp", 60}},
};
const char* const kTeamNames[] = {"Iron Herons", "Red Foxes"};

std::vector<int> teamsWithStarters() {
    std::vector<int> teams;
    for (const auto& team : *DB::DAO::kyn_team_data->fill()) {
        if (team && DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true).size() >= kStarters)
            teams.push_back(team->id.get());
        if (teams.size() == 2) break;
    }
    return teams;
}

// The first two teams of the data, with fixture teams after them where it has fewer.
std::vector<DB::Ckyn_team_dataPtr> firstTwoTeams() {
    std::vector<DB::Ckyn_team_dataPtr> teams;
    for (const auto& team : *DB::DAO::kyn_team_data->fill()) {
        if (team) teams.push_back(team);
        if (teams.size() == 2) return teams;
    }
    for (int i = static_cast<int>(teams.size()); i < 2; ++i) {
        auto team = std::make_shared<DB::Ckyn_team_data>();
        team->id = kFirstFixtureTeam + i;
        team->name = DB::DbString(kTeamNames[i]);
        team->conference = DB::DbString("west_europe");
        team->current_division = DB::DbString("LeagueSilver");
        team->id_country = 1 + i;
        DB::DAO::kyn_team_data->save(team, false);
        teams.push_back(team);
    }
    return teams;
}

void giveStarters(const DB::Ckyn_team_data& team, int side) {
    std::set<int> held;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(team, true))
        held.insert(gamer->current_position);
    for (int position = 1; position <= kStarters; ++position) {
        if (held.count(position)) continue;
        const FixtureGamer& fixture = kGamers[side][position - 1];
        const int id = kFirstFixtureGamer + 10 * side + position - 1;
        auto gamer = std::make_shared<DB::CGamer_Data_Ceo>();
        gamer->id = id;
        gamer->natural_position = gamer->current_position = position;
        gamer->Skill1 = fixture.skill;
        gamer->Skill2 = fixture.skill - 6;
        gamer->Skill3 = fixture.skill + 4;
        gamer->Skill4 = fixture.skill - 3;
        gamer->Mood_State = DB::DbString("Normal");
        DB::DAO::Gamer_Data_Ceo->save(gamer, false);
        auto bio = std::make_shared<DB::CCharacter_Bio>();
        bio->id = id;
        bio->Name = DB::DbString(fixture.name);
        bio->Surname = DB::DbString(fixture.surname);
        bio->Nick = DB::DbString(fixture.nick);
        bio->age = 19 + position;
        bio->id_Country = 1 + (position + side) % 4;
        DB::DAO::Character_Bio->save(bio, false);
        auto contract = std::make_shared<DB::Ckyn_team_member>();
        contract->id = id;
        contract->id_gamer = id;
        contract->id_team = team.id.get();
        contract->role = DB::DbString("STARTER");
        contract->contract_role = DB::DbString("STARTER");
        contract->salary = 900.0f + 50.0f * static_cast<float>(position);
        contract->years = 2;
        DB::DAO::kyn_team_member->save(contract, false);
    }
}

}  // namespace

std::vector<int> matchTeamsToShow() {
    std::vector<int> teams = teamsWithStarters();
    if (teams.size() == 2) return teams;
    teams.clear();
    int side = 0;
    for (const auto& team : firstTwoTeams()) {
        giveStarters(*team, side++);
        teams.push_back(team->id.get());
    }
    return teams;
}

void setPreviewFriendly() {
    const std::vector<int> teams = matchTeamsToShow();
    auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
    fixture->idTeam1 = teams[0];
    fixture->idTeam2 = teams[1];
    match::KYNMatchSimulator::matchData =
        std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::FRIENDLY_MATCH);
    // With no game loaded there is no next league match: the rival's scouting stands on this one.
    if (!match::KYNNextMatchInfo::nextMatchInfo) {
        auto next = std::make_shared<DB::CCeo_Next_Match_Info>();
        next->id_rival = teams[1];
        next->rival_iniciative = 50;
        next->rival_training_level = 1;
        auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
        if (!tactics->empty()) next->rival_tactic_id = tactics->front()->id;
        match::KYNNextMatchInfo::nextMatchInfo = next;
    }
}

}  // namespace vantaro
