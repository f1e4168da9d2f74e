#include "preview/preview_match.h"

#include <memory>
#include <set>
#include <string>

#include "club/game_mode_ceo_history.h"
#include "core/time/schedule_manager.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/mission_types.h"
#include "data/catalogs/tactics.h"
#include "data/characters/character_bio.h"
#include "data/club/team_data.h"
#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/next_match_info.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "match/ceo_match_data.h"
#include "match/kyn_match_simulator.h"
#include "match/kyn_next_match_info.h"
#include "preview/preview_league.h"

namespace vantaro {
namespace {

constexpr int kFirstFixtureTeam = 990901;
constexpr int kFirstFixtureGamer = 990911;  // team i's gamer at position p: + 10 * i + p - 1
constexpr int kStarters = 5;
constexpr int kPreviewLeague = 990951;
constexpr int kPreviewFixture = 990952;
constexpr int kFirstPreviewStanding = 990953;  // and the next
constexpr const char* kPreviewDivision = "LeagueSilver";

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
const char* const kTeamNames[] = {"Iron Hawks", "Red Foxes"};
// Each fixture team bears the emblem of its name, as the world's teams do.
const char* const kTeamCrests[] = {"kyn_team_icon_Iron_hawks", "kyn_team_icon_Red_foxes"};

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
        team->icon = DB::DbString(kTeamCrests[i]);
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
        // The match's booking keeps each gamer's league record on his profile.
        auto profile = std::make_shared<DB::Ckyn_profile>();
        profile->id = id;
        DB::DAO::kyn_profile->save(profile, false);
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

// With no game loaded there is no next league match: the rival's scouting stands on this one.
void scoutRival(int rival) {
    if (match::KYNNextMatchInfo::nextMatchInfo) return;
    auto next = std::make_shared<DB::CCeo_Next_Match_Info>();
    next->id_rival = rival;
    next->rival_iniciative = 50;
    next->rival_training_level = 1;
    auto tactics = DB::DAO::Ceo_Tactics_Qor->fill();
    if (!tactics->empty()) next->rival_tactic_id = tactics->front()->id;
    match::KYNNextMatchInfo::nextMatchInfo = next;
}

// The saved club's team, else the first of the teams, made the club.
int clubAmong(const std::vector<int>& teams) {
    auto clubs = DB::DAO::Ceo_Team_Data->fill();
    if (!clubs->empty()) return clubs->front()->id.get();
    auto row = std::make_shared<DB::CCeo_Team_Data>();
    row->id = teams[0];
    if (auto team = DB::DAO::kyn_team_data->getByid(teams[0])) row->name = team->name;
    DB::DAO::Ceo_Team_Data->save(row, false);
    DB::Cplayer_history_sheetDAO::GetPlayerHistorySheet("mode_CEO_team_id")->Value =
        static_cast<float>(teams[0]);
    return teams[0];
}

// A founded club with its starters against the rival of its next match, else a team of its own
// league with starters: the club second, as the league match sets it. Empty without a founded
// club.
std::vector<int> clubAgainstRival() {
    const auto clubs = DB::DAO::Ceo_Team_Data->fill();
    if (clubs->empty()) return {};
    const int club = clubs->front()->id.get();
    auto startersOf = [](const DB::Ckyn_team_dataPtr& team) {
        return team && DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true).size() >= kStarters;
    };
    if (!startersOf(DB::DAO::kyn_team_data->getByid(club))) return {};
    // The rival of the club's next match first: the pre-match's rival level is that team's.
    if (auto next = match::KYNNextMatchInfo::GetRivalTeamData();
        next && next->id.get() != club && startersOf(next))
        return {next->id.get(), club};
    for (const auto& league : DB::Ckyn_league_dataDAO::getMyCurrentLeagues())
        for (const auto& team : DB::Ckyn_team_dataDAO::getTeamDataInLeague(league->id, -1))
            if (team && team->id.get() != club && startersOf(team)) return {team->id.get(), club};
    return {};
}

}  // namespace

std::vector<int> matchTeamsToShow() {
    std::vector<int> teams = clubAgainstRival();
    if (teams.size() == 2) return teams;
    teams = teamsWithStarters();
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
    scoutRival(teams[1]);
}

match::CEOMatchDataPtr setPreviewLeagueMatch() {
    const std::vector<int> teams = matchTeamsToShow();
    // A founded club plays its own next league match, against the rival the teams name.
    const auto clubs = DB::DAO::Ceo_Team_Data->fill();
    if (auto next = clubs->empty() ? nullptr : DB::Ckyn_league_dataDAO::getMyNextMatch()) {
        const int club = clubs->front()->id.get();
        const int rival = next->idTeam1 == club ? next->idTeam2 : next->idTeam1;
        if (teams.size() == 2 && teams[1] == club && teams[0] == rival) {
            auto data =
                std::make_shared<match::CEOMatchData>(next, match::CEOMatchType::LEAGUE_MATCH);
            match::KYNMatchSimulator::matchData = data;
            scoutRival(rival);
            return data;
        }
    }
    const int club = clubAmong(teams);
    const int rival = club == teams[0] ? teams[1] : teams[0];
    savePreviewSeasonLeague(kPreviewLeague, kPreviewDivision);
    int standing = kFirstPreviewStanding;
    for (int team : {club, rival}) {
        auto row = std::make_shared<DB::Ckyn_league_team>();
        row->id = standing++;
        row->idLeague = kPreviewLeague;
        row->idTeam = team;
        row->games_played = 2;
        row->wins = team == club ? 2 : 1;
        row->defeats = row->games_played - row->wins;
        row->ranking_score = 3 * row->wins;
        DB::DAO::kyn_league_team->save(row, false);
    }
    // Saved anew each time, so that a match played in an earlier opening is to play again.
    core::ScheduleManager* clock = core::ScheduleManager::Instance.get();
    auto fixture = std::make_shared<DB::Ckyn_league_match_data>();
    fixture->id = kPreviewFixture;
    fixture->idLeague = kPreviewLeague;
    // The club second: a match set-up takes the second team for the club's when no club mode
    // runs to name it.
    fixture->idTeam1 = rival;
    fixture->idTeam2 = club;
    fixture->round = 3;
    fixture->date = (clock ? clock->GetTime() : 0.0f) + 2.0f;
    DB::DAO::kyn_league_match_data->save(fixture, false);
    club::GameMode_CEOHistory::unlockHistoryBlock(DB::CEOHistoryBlock::LEAGUES);
    auto data = std::make_shared<match::CEOMatchData>(fixture, match::CEOMatchType::LEAGUE_MATCH);
    match::KYNMatchSimulator::matchData = data;
    scoutRival(rival);
    return data;
}

}  // namespace vantaro
