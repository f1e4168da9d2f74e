/*
 * Books a decided match into the standings and the gamers' profiles. updateTeamsAfterMatch handles
 * standings, bracket, cups and invented figures; applyEloMatch is a separate call for league
 * points, and updateKYNProfileFromMatchResult takes real figures from a result row. Invented and
 * real figures meet in addFigures, so both count by the same rules. The winner must be set in the
 * match beforehand. Every call adds to running totals, so a match must be booked only once.
 */
#include "league/kyn_team_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/catalogs/gamer_data.h"
#include "data/club/balance.h"
#include "data/club/experience.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/contracts.h"
#include "data/league/fixtures.h"
#include "data/league/gamer_match_results.h"
#include "data/league/league_context.h"
#include "data/league/profiles.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace league {

namespace {

using DB::DAO;

std::string str(int value) {
    return std::to_string(value);
}

DB::Ckyn_league_teamPtr standingOf(int teamId, int leagueId) {
    return DAO::kyn_league_team->findInLeague(leagueId, teamId);
}

// The stored profile, else a new empty one made through the character facade.
DB::Ckyn_profilePtr profileOrCreate(int gamerId) {
    if (auto profile = DAO::kyn_profile->getByid(gamerId)) return profile;
    return DB::Ckyn_profileDAO::getProfileFromGamer(gamerId);
}

// Profiles whose id is 0 or negative are skipped, so changes made to such a profile are not stored
// here.
void saveProfile(const DB::Ckyn_profilePtr& profile) {
    if (profile->id.get() > 0) DAO::kyn_profile->save(profile, true);
}

// The pointer to member picks which experience row to read, such as kills or mvp. A row that is
// not bound is worth 0 instead of being dereferenced.
int playerExperience(
    DB::CCeo_List_Experience_PlayersDAO::Named DB::CCeo_List_Experience_PlayersDAO::*row) {
    const auto& bound = (*DAO::Ceo_List_Experience_Players).*row;
    return bound ? bound->experience : 0;
}

// The figures of one match added to a profile.
void addFigures(DB::Ckyn_profile& profile, int kills, int deaths, int assists, bool winner,
                bool isMvp) {
    using P = DB::CCeo_List_Experience_PlayersDAO;
    profile.stats_total_Kills += kills;
    profile.stats_total_death += deaths;
    profile.stats_total_plays += 1;
    if (winner)
        profile.stats_total_plays_wins += 1;
    else
        profile.stats_total_plays_Loss += 1;
    profile.ranking_exp += kills * playerExperience(&P::kills);
    profile.ranking_exp += deaths * playerExperience(&P::deaths);
    profile.ranking_exp += assists * playerExperience(&P::asistences);
    if (isMvp) profile.ranking_exp += playerExperience(&P::mvp);
    // The floor applies once, after all figures are added, so gains can offset losses within the
    // match. From 5, with +6 for kills and -8 for deaths, the result is 3; with no kills it would
    // be -3 and becomes 0.
    profile.ranking_exp = std::max(0, profile.ranking_exp);
}

void logMatchError(const DB::Ckyn_league_match_data& match) {
    engine::Log::error("ERROR EN MATCH round " + str(match.round) + "  row " + str(match.idRow) +
                       "  team 1, 2 : " + str(match.idTeam1) + "   " + str(match.idTeam2));
}

// Logged for matches whose idLeague is -1; the methods using it return before any profile changes.
constexpr const char* kTutorialLine = "Estamos en tutorial casa Garage -> No actualizamos Profile ";

}  // namespace

// The cup must match exactly, while the other two words may stand anywhere in the type name. The
// test is case-sensitive, and an empty type is not a knock-out.
bool KYNTeamManager::isKnockOutType(const std::string& type) {
    return type == "CorvelCup" || type.find("Playoff") != std::string::npos ||
           type.find("Qualifier") != std::string::npos;
}

KYNTeamManager& KYNTeamManager::Instance() {
    // Built on the first call; the language guarantees that this happens once, even with several
    // threads calling.
    static KYNTeamManager instance;
    return instance;
}

void KYNTeamManager::updateTeamsAfterMatch(const DB::Ckyn_team_dataPtr& team1,
                                           const DB::Ckyn_team_dataPtr& team2,
                                           DB::Ckyn_league_match_data& match) {
    auto league = DAO::kyn_league_data->getByid(match.idLeague);
    // The league may be missing, and the error text below still needs these values, so they fall
    // back to empty strings.
    std::string conference = league ? league->conference.str() : "";
    std::string type = league ? league->type.str() : "";
    if (match.idTeam1 == 0 || match.idTeam2 == 0 || !team1 || !team2 || !league) {
        logMatchError(match);
        engine::Log::error("ERROR EN MATCH league " + conference + " " + type +
                           "      edition: " + str(league ? league->edition : 0) +
                           "      groupp: " + str(league ? league->groupp : 0));
        return;
    }
    auto standing1 = standingOf(team1->id.get(), match.idLeague);
    auto standing2 = standingOf(team2->id.get(), match.idLeague);
    auto starters1 = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team1, true);
    auto starters2 = DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team2, true);
    size_t n = std::max(starters1.size(), starters2.size());
    // Both rows are checked before the first change, so a missing one cannot leave the match
    // booked for one team only.
    if (!standing1 || !standing2) {
        logMatchError(match);
        engine::Log::error("ERROR EN MATCH league " + conference + " " + type + " " +
                           str(league->edition));
        return;
    }

    standing1->games_played += 1;
    standing2->games_played += 1;
    // Any winner id other than team 1's counts as a win for team 2, so an undecided match must not
    // reach this point.
    bool team1Won = match.idTeamWinner == team1->id.get();
    if (team1Won) {
        standing1->wins += 1;
        standing2->defeats += 1;
    } else {
        standing2->wins += 1;
        standing1->defeats += 1;
    }
    bool knockOut = isKnockOutType(type);
    if (knockOut) {
        assignTeamToNextMatch(match);
        (team1Won ? standing2 : standing1)->eliminated = true;
    }
    // The final's winner takes the cup. A league's cup goes to its leader once the last
    // match's points are booked (the booking does that in the club modes); the winner of the
    // last match is not the champion.
    bool clubMode = DB::league_context::isClubMode();
    if (league->finished && (knockOut || !clubMode))
        giveCupToTeamMembers(team1Won ? *team1 : *team2);

    int clubId = DB::league_context::clubTeamStateId();
    // The club's own matches are left out because their figures come from real result rows;
    // inventing some here would count the match twice in the profiles.
    if (clubMode && clubId != match.idTeam1 && clubId != match.idTeam2) {
        int mvp = engine::Random::Range(0, 5);
        for (size_t i = 0; i < n; ++i) {
            int kills = 0, deaths = 0, assists = 0;
            // Figures are drawn only where both teams have a starter at this index. An unpaired
            // starter gets zeros but is still credited with a match played and a win or loss.
            if (i < starters1.size() && i < starters2.size()) {
                kills = engine::Random::Range(0, 4);
                deaths = engine::Random::Range(0, 4);
                assists = engine::Random::Range(0, 10);
            }
            if (i < starters1.size())
                updateIAProfileAfterMatch(starters1[i], kills, deaths, assists, match, team1Won,
                                          static_cast<int>(i) == mvp);
            // Kills and deaths swap sides, so paired starters mirror each other: 3 kills and 1
            // death for one means 1 kill and 3 deaths for the other. Both get the same assists.
            if (i < starters2.size())
                updateIAProfileAfterMatch(starters2[i], deaths, kills, assists, match, !team1Won,
                                          false);
        }
    }
    DAO::kyn_league_team->save(standing1, true);
    DAO::kyn_league_team->save(standing2, true);
}

void KYNTeamManager::assignTeamToNextMatch(const DB::Ckyn_league_match_data& match) {
    auto league = DAO::kyn_league_data->getByid(match.idLeague);
    std::string type = league ? league->type.str() : "";
    std::string conference = league ? league->conference.str() : "";
    // Two neighbouring rows feed one match of the next round: rows 1 and 2 lead to row 1, rows 3
    // and 4 to row 2. Rows count from 1.
    int nextRow = (match.idRow + 1) / 2;
    DB::Ckyn_league_match_dataPtr next;
    for (const auto& candidate : DAO::kyn_league_match_data->fillByidLeague(match.idLeague))
        if (candidate->round == match.round + 1 && candidate->idRow == nextRow) {
            next = candidate;
            break;
        }
    engine::Log::info("LEAGUE = " + type + "   match played row " + str(match.idRow) +
                      "    round " + str(match.round) + "   " + conference);
    // The last round has no following match, so ending here is normal for a final.
    if (!next) {
        engine::Log::info("NEXT MATCH IS NULL   round: " + str(match.round) + "     row " +
                          str(match.idRow) + "    league " + type);
        return;
    }
    // The odd row fills the first slot and the even row the second, so the two winners never
    // overwrite each other. The winner of row 5 becomes team 1 of row 3.
    if (match.idRow % 2 != 0)
        next->idTeam1 = match.idTeamWinner;
    else
        next->idTeam2 = match.idTeamWinner;
    DAO::kyn_league_match_data->save(next, true);
}

void KYNTeamManager::giveCupToTeamMembers(const DB::Ckyn_team_data& team) {
    // Goes through all contracts of the team, so reserves get the cup as well as starters.
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(team.id.get())) {
        auto profile = profileOrCreate(contract->id_gamer);
        profile->stats_total_cups += 1;
        saveProfile(profile);
    }
}

void KYNTeamManager::updateIAProfileAfterMatch(const DB::CGamer_Data_CeoPtr& gamer, int kills,
                                               int deaths, int assists,
                                               const DB::Ckyn_league_match_data& match, bool winner,
                                               bool isMvp) {
    if (match.idLeague == -1) {
        engine::Log::info(kTutorialLine);
        return;
    }
    if (!gamer) {
        engine::Log::info("NULLL : " + str(match.idTeam1) + "     " + str(match.idTeam2));
        return;
    }
    auto profile = profileOrCreate(gamer->id);
    addFigures(*profile, kills, deaths, assists, winner, isMvp);
    saveProfile(profile);
}

void KYNTeamManager::updateKYNProfileFromMatchResult(const DB::Ckyn_gamer_match_result& result,
                                                     bool winner) {
    // Only a match that is found and has idLeague -1 is skipped; if the match row is missing, the
    // figures are still added.
    auto match = DAO::kyn_league_match_data->getByid(result.idMatch);
    if (match && match->idLeague == -1) {
        engine::Log::info(kTutorialLine);
        return;
    }
    auto profile = DAO::kyn_profile->getByid(result.idGamer);
    if (!profile) {
        engine::Log::warning("PROFIL ES NULL: " + str(result.idGamer));
        return;
    }
    addFigures(*profile, result.kills, result.deaths, result.assists, winner, result.ismvp);
}

void KYNTeamManager::applyEloMatch(const DB::Ckyn_league_match_data& match) {
    auto team1 = DAO::kyn_team_data->getByid(match.idTeam1);
    auto team2 = DAO::kyn_team_data->getByid(match.idTeam2);
    // Both changes are worked out before either is applied. Otherwise the second team would be
    // rated against an opponent whose points had already moved.
    int change1 = calculateEloChangeAmount(match, team1.get());
    int change2 = calculateEloChangeAmount(match, team2.get());
    applyEloToTeam(team1.get(), change1);
    applyEloToTeam(team2.get(), change2);
}

int KYNTeamManager::calculateEloChangeAmount(const DB::Ckyn_league_match_data& match,
                                             const DB::Ckyn_team_data* team) {
    if (!team || match.idTeam1 == 0 || match.idTeam2 == 0) return 0;
    int ownId = team->id.get();
    // Assumes the team is one of the two in the match; a team that is neither would be rated
    // against team 2.
    int opponentId = match.idTeam2 == ownId ? match.idTeam1 : match.idTeam2;
    auto opponent = DAO::kyn_team_data->getByid(opponentId);
    int own = DB::Ckyn_team_dataDAO::getTeamElo(*team);
    // An opponent without a stored team counts as Elo 0.
    int opp = opponent ? DB::Ckyn_team_dataDAO::getTeamElo(*opponent) : 0;
    // Expected score between 0 and 1: equal teams get 0.5, and a team 500 points behind gets 1 /
    // (1 + 10), about 0.09. The cast keeps the fraction that integer division would drop.
    float expected = 1.0f / (1.0f + std::pow(10.0f, static_cast<float>(opp - own) / 500.0f));
    float score = match.idTeamWinner == ownId ? 1.0f : 0.0f;
    int factor = DAO::KYN_Balance->gb_tier_factor.value();
    // The cast cuts towards zero. With a factor of 40, the team 500 points behind gains 36 for a
    // win (36.4) and loses 3 for a defeat (-3.6).
    return static_cast<int>((score - expected) * static_cast<float>(factor));
}

void KYNTeamManager::applyEloToTeam(const DB::Ckyn_team_data* team, int change) {
    if (!team) return;
    for (const auto& contract : DAO::kyn_team_member->fillByid_team(team->id.get())) {
        auto profile = profileOrCreate(contract->id_gamer);
        // Every member gets the full team change, not a share of it. The floor can shorten a loss:
        // 10 points with a change of -16 end at 0.
        profile->league_points = std::max(0, profile->league_points + change);
        saveProfile(profile);
    }
}

void KYNTeamManager::createGamerMatch(int idGamer, int idMatch, int kills, int deaths, bool isMVP) {
    // Does not look for an earlier row of the same gamer and match, so a repeated call stores
    // another one.
    auto row = std::make_shared<DB::Cgamer_match_result>();
    row->idGamer = idGamer;
    row->idMatch = idMatch;
    row->kills = kills;
    row->deaths = deaths;
    row->ismvp = isMVP;
    DAO::gamer_match_result->save(row, true);
}

}  // namespace league
