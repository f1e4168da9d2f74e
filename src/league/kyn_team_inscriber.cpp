/*
 * Picks the teams that enter a division league and moves teams between divisions at the season's
 * end. Membership is just the name held in each team's current_division, so lookup and moves must
 * both go through enumName to agree. movesOutOf collects moves as plain records and apply carries
 * them out. The season-wide change checks the collected moves before applying them; the
 * single-division change applies them unchecked.
 */
#include "league/kyn_team_inscriber.h"

#include <algorithm>
#include <map>
#include <string>

#include "data/club/experience.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "data/ports/season_port.h"
#include "engine/core/log.h"

namespace league {

namespace {

using DB::DAO;

constexpr DB::KYNLeagueType kDivisions[] = {
    DB::KYNLeagueType::LeagueBronze,  DB::KYNLeagueType::LeagueSilver,
    DB::KYNLeagueType::LeagueGold,    DB::KYNLeagueType::LeaguePlatinum,
    DB::KYNLeagueType::LeagueDiamond, DB::KYNLeagueType::LeagueChallenger};

// Tests a value range, so it relies on the six divisions being consecutive in the enum, lowest
// first.
bool isDivision(DB::KYNLeagueType type) {
    int value = static_cast<int>(type);
    return value >= static_cast<int>(DB::KYNLeagueType::LeagueBronze) &&
           value <= static_cast<int>(DB::KYNLeagueType::LeagueChallenger);
}

// Has no bounds of its own: movesOutOf never asks for a step up from Challenger or down from
// Bronze.
DB::KYNLeagueType shifted(DB::KYNLeagueType type, int steps) {
    return static_cast<DB::KYNLeagueType>(static_cast<int>(type) + steps);
}

// One team's move, and whether it is a promotion from the top of its league.
struct Move {
    int teamId = 0;
    DB::KYNLeagueType to = DB::KYNLeagueType::LeagueBronze;
    bool promoted = false;
    // Zero-based index in the ranking that gave the move; for a promotion, 0 is first place.
    size_t place = 0;
};

// The moves out of one division: the first three of the end-of-season order up, places 10 to
// 12 of the plain order down.
std::vector<Move> movesOutOf(DB::KYNLeagueType type, int edition) {
    std::vector<Move> moves;
    const auto change = static_cast<size_t>(KYNTeamInscriber::TEAMS_CHANGE_DIVISION);
    if (type != DB::KYNLeagueType::LeagueChallenger) {
        auto ranking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeagueEndSeason(
            edition, DB::KYNConferences::Global, type, 1);
        for (size_t i = 0; i < std::min(change, ranking.size()); ++i)
            moves.push_back({ranking[i]->idTeam, shifted(type, 1), true, i});
    }
    if (type != DB::KYNLeagueType::LeagueBronze) {
        auto ranking = DB::Ckyn_team_dataDAO::getTeamsRankingInLeague(
            edition, DB::KYNConferences::Global, type, 1);
        // 12 - 3 gives index 9, so indexes 9, 10 and 11 go down. A ranking of 10 teams yields one
        // relegation, and one of 9 or fewer yields none.
        const auto first = static_cast<size_t>(KYNTeamInscriber::TEAMS_IN_LEAGUE) - change;
        for (size_t i = first; i < std::min(first + change, ranking.size()); ++i)
            moves.push_back({ranking[i]->idTeam, shifted(type, -1), false, i});
    }
    return moves;
}

void apply(const Move& move) {
    auto team = DAO::kyn_team_data->getByid(move.teamId);
    if (!team) return;
    team->current_division = DB::DbString(enumName(move.to));
    // Only the club's own promotion earns experience; computer teams and relegated teams are done
    // here.
    if (!move.promoted || move.teamId != DB::league_context::clubTeamStateId()) return;
    auto& table = *DAO::Ceo_List_Ceo_Experience;
    auto& club = base::port<league::SeasonClubPort>();
    club.addCEOExperience(table.promotion);
    // First place earns both awards; second and third earn the promotion award alone.
    if (move.place == 0) club.addCEOExperience(table.championship);
}

}  // namespace

KYNTeamInscriber::TeamList KYNTeamInscriber::getTeamsForLeague(int edition, DB::KYNLeagueType type,
                                                               DB::KYNConferences conference,
                                                               int groupNum) {
    (void)groupNum;
    if (isDivision(type)) return getTeamsForLeagueDivision(edition, conference, type);
    // The entry rules of the older multi-stage formats are not built; no season asks for them.
    return {};
}

KYNTeamInscriber::TeamList KYNTeamInscriber::getTeamsForLeagueDivision(int, DB::KYNConferences,
                                                                       DB::KYNLeagueType league) {
    return getInitTeamsForLeague(league);
}

KYNTeamInscriber::TeamList KYNTeamInscriber::getInitTeamsForLeague(DB::KYNLeagueType type) {
    // Reads the divisions as they stand at the call, so a list drawn before changeTeamsDivision
    // differs from one drawn after it.
    return DAO::kyn_team_data->fillBycurrent_division(enumName(type));
}

void KYNTeamInscriber::changeTeamsDivision() {
    int edition = DB::league_context::currentSeason();
    std::vector<Move> moves;
    for (DB::KYNLeagueType type : kDivisions) {
        auto out = movesOutOf(type, edition);
        moves.insert(moves.end(), out.begin(), out.end());
    }

    // Check the outcome before any team moves.
    std::map<int, DB::KYNLeagueType> destination;
    // Promotion and relegation use separately ordered rankings, so one team could stand in both
    // lists. The map keeps its first destination and the failed second insert exposes the clash.
    bool sound = true;
    for (const auto& move : moves)
        if (!destination.emplace(move.teamId, move.to).second) {
            engine::Log::error("changeTeamsDivision: team " + std::to_string(move.teamId) +
                               " would move twice");
            sound = false;
        }
    // Counts each team where it would end up: its destination if it moves, else its present
    // division. A full Silver sends 3 up and 3 down and receives 3 from Bronze and 3 from Gold, so
    // it stays at 12.
    std::map<std::string, int> count;
    for (const auto& team : *DAO::kyn_team_data->fill()) {
        auto at = destination.find(team->id.get());
        std::string division =
            at != destination.end() ? enumName(at->second) : team->current_division.str();
        ++count[division];
    }
    for (DB::KYNLeagueType type : kDivisions) {
        // A division nobody would be in gets a count of 0 here and is reported too. The loop
        // carries on after a failure so that every wrong division is logged.
        int teams = count[enumName(type)];
        if (teams != TEAMS_IN_LEAGUE) {
            engine::Log::error("changeTeamsDivision: " + enumName(type) + " would hold " +
                               std::to_string(teams) + " teams instead of " +
                               std::to_string(TEAMS_IN_LEAGUE) + "; no team changes division");
            sound = false;
        }
    }
    if (!sound) return;
    for (const auto& move : moves)
        apply(move);
}

// Neighbouring divisions are out of balance until their own moves are made: Silver run alone drops
// from 12 to 6 teams while Gold and Bronze grow to 15.
void KYNTeamInscriber::changeLeagueDivisions(DB::KYNLeagueType type) {
    if (!isDivision(type)) return;
    for (const auto& move : movesOutOf(type, DB::league_context::currentSeason()))
        apply(move);
}

}  // namespace league
