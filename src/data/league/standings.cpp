// The standings order of a competition, the end-of-season fame rule and the teams of a
// competition in standings order.

#include <algorithm>

#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/league_context.h"
#include "data/league/league_ports.h"
#include "data/league/teams.h"

namespace DB {
namespace {

// Conference and type are stored as text, so the enum values are turned into names once and
// compared with each row of the edition. The first match wins; null means there is no such
// competition.
Ckyn_league_dataPtr findLeague(int edition, DB::KYNConferences conference, DB::KYNLeagueType type,
                               int groupp) {
    const std::string conferenceName = enumName(conference);
    const std::string typeName = enumName(type);
    for (const auto& league : DAO::kyn_league_data->fillByedition(edition))
        if (league->conference == conferenceName && league->type == typeName &&
            league->groupp == groupp)
            return league;
    return nullptr;
}

// The place at which a club without the fame to promote stands instead of the first three.
constexpr size_t kFirstPlaceWithoutPromotion = 3;

}  // namespace

Ckyn_team_dataDAO::StandingList Ckyn_team_dataDAO::getTeamsRankingInLeague(
    int edition, DB::KYNConferences conference, DB::KYNLeagueType type, int groupp) {
    auto league = findLeague(edition, conference, type, groupp);
    if (!league) return {};
    StandingList rows = DAO::kyn_league_team->fillByidLeague(league->id);
    using Row = std::shared_ptr<Ckyn_league_team>;
    if (league_context::isClubMode()) {
        // Equal points fall back on round difference: with 12 points each, 18-6 (+12) stands above
        // 20-10 (+10). The team id as last key settles full ties, so the unstable std::sort still
        // gives a repeatable order.
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            if (a->ranking_score != b->ranking_score) return a->ranking_score > b->ranking_score;
            // Widened before the subtraction so that the difference cannot overflow an int.
            long long diffA = static_cast<long long>(a->rounds_win) - a->rounds_lose;
            long long diffB = static_cast<long long>(b->rounds_win) - b->rounds_lose;
            if (diffA != diffB) return diffA > diffB;
            return a->idTeam < b->idTeam;
        });
    } else {
        // With points as the only key, stable_sort keeps tied teams in the order in which the rows
        // were fetched.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a->ranking_score > b->ranking_score;
        });
    }
    return rows;
}

Ckyn_team_dataDAO::StandingList Ckyn_team_dataDAO::getTeamsRankingInLeagueEndSeason(
    int edition, DB::KYNConferences conference, DB::KYNLeagueType type, int groupp) {
    StandingList rows = getTeamsRankingInLeague(edition, conference, type, groupp);
    int clubId = league_context::clubTeamStateId();
    auto at = std::find_if(rows.begin(), rows.end(),
                           [clubId](const auto& row) { return row->idTeam == clubId; });
    // The club does not play in this competition, so the order stands.
    if (at == rows.end()) return rows;
    size_t place = static_cast<size_t>(at - rows.begin());
    // The place counts from 0, so 0, 1 and 2 are the first three. The fame check is asked only
    // when the club holds one of them.
    if (place >= kFirstPlaceWithoutPromotion ||
        base::port<DB::LeagueClubPort>().isCurrentFameLevelOkToPromote())
        return rows;
    // The pointer is copied first because erase invalidates the iterator. Index 3 is then counted
    // without the club: A, Club, B, C, D becomes A, B, C, Club, D. Only the list order changes,
    // not the scores in the rows.
    auto club = *at;
    rows.erase(at);
    // A competition of fewer than four teams has no index 3: the club goes to the end.
    rows.insert(rows.begin() +
                    static_cast<std::ptrdiff_t>(std::min(kFirstPlaceWithoutPromotion, rows.size())),
                club);
    return rows;
}

Ckyn_team_dataDAO::List Ckyn_team_dataDAO::getTeamDataInLeague(int idLeague, int max) {
    List out;
    auto league = DAO::kyn_league_data->getByid(idLeague);
    if (!league) return out;
    auto conference = parseEnum<DB::KYNConferences>(league->conference.str(), true);
    auto type = parseEnum<DB::KYNLeagueType>(league->type.str(), true);
    // A stored conference or type name that does not parse gives an empty list, as a missing
    // competition does.
    if (!conference || !type) return out;
    StandingList standings =
        getTeamsRankingInLeague(league->edition, *conference, *type, league->groupp);
    // Any negative max takes all the rows; one beyond the table is cut to its size, and 0 gives an
    // empty list.
    size_t count =
        max < 0 ? standings.size() : std::min(standings.size(), static_cast<size_t>(max));
    // A standings row whose team is missing is skipped and not replaced by a later one, so the
    // result can be shorter than count.
    for (size_t i = 0; i < count; ++i)
        if (auto team = DAO::kyn_team_data->getByid(standings[i]->idTeam)) out.push_back(team);
    return out;
}

}  // namespace DB
