// The competitions of a season: current leagues, divisions above and below, places, zones,
// records, prize money, the stage families of the formats and the presentation maps.

#include <algorithm>
#include <cstdio>

#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/init_entries_rewards.h"
#include "data/league/league_context.h"
#include "data/league/league_ports.h"
#include "data/league/teams.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

namespace DB {
namespace {

using L = DB::KYNLeagueType;

// The standings of a competition in standings order; type and conference read ignoring case.
Ckyn_team_dataDAO::StandingList standingsOf(const Ckyn_league_data& league) {
    auto conference = parseEnum<DB::KYNConferences>(league.conference.str(), true);
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str(), true);
    // A conference or type name that parses to no enum value gives an empty table, so every team
    // in it then has place 0.
    if (!conference || !type) return {};
    return Ckyn_team_dataDAO::getTeamsRankingInLeague(league.edition, *conference, *type,
                                                      league.groupp);
}

// The first competition of that type name in this season, or none.
Ckyn_league_dataPtr seasonLeagueOfType(const std::string& typeName) {
    return DAO::kyn_league_data->findByTypeAndEdition(typeName, league_context::currentSeason());
}

// This season's competition of the team's division, or none.
Ckyn_league_dataPtr teamSeasonLeague(int idTeam) {
    // The division is held as a type name, so it doubles as the key for the competition lookup.
    // The result may already be finished, as only type and edition are compared.
    auto team = DAO::kyn_team_data->getByid(idTeam);
    return team ? seasonLeagueOfType(team->current_division.str()) : nullptr;
}

// The team's standings row in this season's competition of its division, or none.
std::shared_ptr<Ckyn_league_team> teamSeasonStanding(int idTeam) {
    auto league = teamSeasonLeague(idTeam);
    if (!league) return nullptr;
    for (const auto& row : DAO::kyn_league_team->fillByidLeague(league->id))
        if (row->idTeam == idTeam) return row;
    return nullptr;
}

// This season's competition of the division `step` above (below) the type; none when that
// number names no value.
Ckyn_league_dataPtr neighbourLeague(DB::KYNLeagueType type, int step) {
    // Relies on the numeric order of the enum: one division up is the next value. Renumbering or
    // inserting values between divisions changes who is promoted where.
    auto next = static_cast<DB::KYNLeagueType>(static_cast<int32_t>(type) + step);
    // The cast accepts any number, so the check must come before the name is asked for. A defined
    // neighbour still yields none when this season holds no competition of that type.
    if (!enumIsDefined(next)) return nullptr;
    return seasonLeagueOfType(enumName(next));
}

}  // namespace

// ---------------------------------------------------------------- competitions

Ckyn_league_dataDAO::List Ckyn_league_dataDAO::getCurrentLeagues() {
    return DAO::kyn_league_data->fillByfinished(false);
}

Ckyn_league_dataDAO::List Ckyn_league_dataDAO::getLastLeaguesByType(DB::KYNLeagueType type) {
    List rows = DAO::kyn_league_data->fillBytype(enumName(type));
    // max_element on an empty list would return the end iterator, which the next statement
    // dereferences.
    if (rows.empty()) return rows;
    int last =
        std::max_element(rows.begin(), rows.end(),
                         [](const auto& a, const auto& b) { return a->edition < b->edition; })
            ->get()
            ->edition;
    // Several competitions of one type can share the top edition, and all of them stay. Editions
    // 3, 5, 5 and 4 leave the two rows of edition 5.
    std::erase_if(rows, [last](const auto& row) { return row->edition != last; });
    return rows;
}

Ckyn_league_dataDAO::List Ckyn_league_dataDAO::getMyCurrentLeagues() {
    return getTeamCurrentLeagues(league_context::clubTeamId());
}

Ckyn_league_dataDAO::List Ckyn_league_dataDAO::getTeamCurrentLeagues(int idTeam) {
    List out;
    for (const auto& standing : DAO::kyn_league_team->fillByidTeam(idTeam)) {
        // A standings row whose competition is gone is skipped.
        auto league = DAO::kyn_league_data->getByid(standing->idLeague);
        if (league && !league->finished) out.push_back(league);
    }
    return out;
}

Ckyn_league_dataPtr Ckyn_league_dataDAO::GetTeamCurrrentLeague(int idTeam) {
    // Unlike getTeamCurrentLeagues, this goes by the team's division and the current season, not
    // by its standings rows, and does not look at the finished flag. The log entry does not
    // replace the result, so callers still have to check for null.
    auto league = teamSeasonLeague(idTeam);
    if (!league) engine::Log::error("getTeamCurrrentLeague es null");
    return league;
}

Ckyn_league_dataPtr Ckyn_league_dataDAO::GetPromoteLeague(DB::KYNLeagueType leagueType) {
    auto league = neighbourLeague(leagueType, 1);
    if (!league) engine::Log::error("GetPromoteLeague es null");
    return league;
}

Ckyn_league_dataPtr Ckyn_league_dataDAO::GetDemoteLeague(DB::KYNLeagueType leagueType) {
    auto league = neighbourLeague(leagueType, -1);
    if (!league) engine::Log::error("GetDemoteLeague es null");
    return league;
}

// ---------------------------------------------------------------- places and records

int Ckyn_league_dataDAO::getPositionInLeague(const Ckyn_league_data& league, int idTeam) {
    // The place is the index in the sorted standings plus one, which leaves 0 free to mean that
    // the team is not there.
    auto standings = standingsOf(league);
    for (size_t i = 0; i < standings.size(); ++i)
        if (standings[i]->idTeam == idTeam) return static_cast<int>(i) + 1;
    return 0;
}

int Ckyn_league_dataDAO::getPositionInLeague(const Ckyn_league_data& league,
                                             const Ckyn_team_data& team) {
    return getPositionInLeague(league, team.id.get());
}

int Ckyn_league_dataDAO::getMyPositionInLeague(const Ckyn_league_data& league) {
    return getPositionInLeague(league, league_context::clubTeamStateId());
}

DB::LeagueTablePosition Ckyn_league_dataDAO::getTablePositionInLeague(
    const Ckyn_league_data& league, const Ckyn_team_data& team) {
    int place = getPositionInLeague(league, team);
    int count = static_cast<int>(DAO::kyn_league_team->fillByidLeague(league.id).size());
    // Integer division puts the remainder in the lower zones. With 10 rows the limits are 10 / 3 =
    // 3 and 20 / 3 = 6, so places 1 to 3 are top, 4 to 6 middle and 7 to 10 bottom.
    if (place <= count / 3) return DB::LeagueTablePosition::TopTable;
    if (place <= (2 * count) / 3) return DB::LeagueTablePosition::MidTable;
    return DB::LeagueTablePosition::BottomTable;
}

std::optional<int> Ckyn_league_dataDAO::findTeamPositionInLeague(int idTeam) {
    auto league = teamSeasonLeague(idTeam);
    if (!league) return std::nullopt;
    return getPositionInLeague(*league, idTeam);
}

int Ckyn_league_dataDAO::getTeamPositionInLeague(int idTeam) {
    return findTeamPositionInLeague(idTeam).value_or(1);
}

int Ckyn_league_dataDAO::getTeamScoreInLeague(int idTeam) {
    auto row = teamSeasonStanding(idTeam);
    return row ? row->ranking_score : 0;
}

int Ckyn_league_dataDAO::getTeamWinsInLeague(int idTeam) {
    auto row = teamSeasonStanding(idTeam);
    return row ? row->wins : 0;
}

int Ckyn_league_dataDAO::getTeamDefeatsInLeague(int idTeam) {
    auto row = teamSeasonStanding(idTeam);
    return row ? row->defeats : 0;
}

int Ckyn_league_dataDAO::getMyRewardInLeague(const Ckyn_league_data& league) {
    // The place is passed on even when it is 0, so a club outside the competition relies on the
    // reward table having no row for that place.
    int place = getMyPositionInLeague(league);
    return DAO::KYN_League_Rewards->getCashForPlace(league.type.str(), place);
}

PositionInLeague Ckyn_league_dataDAO::getMyPositionInLeageFamily(DB::KYNLeagueType type) {
    // Any stage of a format selects the whole family. Each family is listed from its last stage
    // back to its first, because the search stops at the first stage where the club has a place;
    // reversing a list would report an early stage after the club has moved on.
    switch (type) {
        case L::OstrelQualifiers:
        case L::OstrelLeague:
        case L::OstrelFinalPlayoff:
            return getMyPositionInLeagueRecursive(
                {L::OstrelFinalPlayoff, L::OstrelLeague, L::OstrelQualifiers},
                DB::KYNConferences::Global);
        case L::QuenthQualifiers:
        case L::QuenthLeague:
        case L::QuenthFinalPlayoff:
            return getMyPositionInLeagueRecursive(
                {L::QuenthFinalPlayoff, L::QuenthLeague, L::QuenthQualifiers},
                DB::KYNConferences::Global);
        case L::HalvrenGroup:
        case L::HalvrenLeague:
        case L::HalvrenPlayoff: {
            // This family is looked up by continent, so the club's region is mapped first:
            // west_europe and east_europe become Cont_Europe, and every other region becomes
            // Cont_America.
            DB::KYNConferences region = base::port<DB::LeagueClubPort>().teamConference();
            bool europe = region == DB::KYNConferences::west_europe ||
                          region == DB::KYNConferences::east_europe;
            return getMyPositionInLeagueRecursive(
                {L::HalvrenPlayoff, L::HalvrenLeague, L::HalvrenGroup},
                europe ? DB::KYNConferences::Cont_Europe : DB::KYNConferences::Cont_America);
        }
        case L::ProLeague1stDivision:
        case L::ProLeague2ndDivision:
        case L::ProLeagueFinalLeague:
        case L::ProLeagueFinalPlayoff:
            return getMyPositionInLeagueRecursive(
                {L::ProLeagueFinalPlayoff, L::ProLeagueFinalLeague, L::ProLeague1stDivision,
                 L::ProLeague2ndDivision},
                base::port<DB::LeagueClubPort>().teamConference());
        case L::CorvelCup:
            return getMyPositionInLeagueRecursive(
                {L::CorvelCup}, base::port<DB::LeagueClubPort>().teamConference());
        // Types outside these families, the divisions from bronze to challenger among them, give
        // no competition and place 0.
        default:
            return {};
    }
}

PositionInLeague Ckyn_league_dataDAO::getMyPositionInLeagueRecursive(
    const std::vector<DB::KYNLeagueType>& types, DB::KYNConferences conference) {
    PositionInLeague result;
    // The season's rows are fetched once and scanned for each type, so the order of types decides
    // before the table order does.
    List season = DAO::kyn_league_data->fillByedition(league_context::currentSeason());
    const std::string conferenceName = enumName(conference);
    for (DB::KYNLeagueType type : types) {
        const std::string typeName = enumName(type);
        for (const auto& league : season) {
            if (league->type != typeName) continue;
            // A competition marked "Global" suits whichever conference was asked for; others must
            // carry the requested name.
            if (league->conference != "Global" && league->conference != conferenceName) continue;
            // Remembered even if the club is not in it, so that a stage can still be returned with
            // place 0. For a final playoff without the club and a league where it is fifth, the
            // first pass stores the playoff and the second returns the league with 5.
            result.league = league;
            int place = getMyPositionInLeague(*league);
            if (place != 0) return {league, place};
        }
    }
    // Reached when the club has no place in any stage. The competition is then the last one that
    // matched, which belongs to the earliest stage present, or null when none matched.
    return {result.league, 0};
}

// ---------------------------------------------------------------- presentation

const std::map<DB::KYNLeagueType, base::TSResourceEntry>& Ckyn_league_dataDAO::LeagueIcons() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Only the six divisions have an entry; a lookup for another type has to allow for a
    // miss.
    static const std::map<DB::KYNLeagueType, base::TSResourceEntry> icons{
        {L::LeagueBronze, {"kyn_league_icons/kyn_leaguebronce"}},
        {L::LeagueSilver, {"kyn_league_icons/kyn_leaguesilver"}},
        {L::LeagueGold, {"kyn_league_icons/kyn_leaguegold"}},
        {L::LeaguePlatinum, {"kyn_league_icons/kyn_leagueplatinum"}},
        {L::LeagueDiamond, {"kyn_league_icons/kyn_leaguediamond"}},
        {L::LeagueChallenger, {"kyn_league_icons/kyn_leaguechallenger"}}};
    return icons;
}

const std::map<DB::KYNLeagueType, base::TSResourceEntry>& Ckyn_league_dataDAO::LeagueTrophies() {
    // The lambda runs once, on the first call, and turns the families into one entry per type. A
    // type listed in two families would take the trophy of the later one.
    static const std::map<DB::KYNLeagueType, base::TSResourceEntry> trophies = [] {
        const std::string group = "kyn_league_trophies/";
        const std::pair<std::vector<L>, const char*> families[] = {
            {{L::OstrelQualifiers, L::OstrelLeague, L::OstrelFinalPlayoff}, "kyn_ostrel_trophy"},
            {{L::QuenthQualifiers, L::QuenthLeague, L::QuenthFinalPlayoff}, "kyn_quenth_trophy"},
            {{L::ProLeague1stDivision, L::ProLeagueFinalLeague, L::ProLeagueFinalPlayoff},
             "kyn_proleague_1st_division_trophy"},
            {{L::ProLeague2ndDivision}, "kyn_proleague_2nd_division_trophy"},
            {{L::CorvelCup}, "kyn_corvel_trophy"},
            {{L::HalvrenGroup, L::HalvrenLeague, L::HalvrenPlayoff, L::LeagueBronze,
              L::LeagueSilver, L::LeagueGold, L::LeaguePlatinum, L::LeagueDiamond,
              L::LeagueChallenger},
             "kyn_halvren_trophy"}};
        std::map<DB::KYNLeagueType, base::TSResourceEntry> map;
        for (const auto& [types, trophy] : families)
            for (L type : types)
                map[type] = {group + trophy};
        return map;
    }();
    return trophies;
}

bool Ckyn_league_dataDAO::isTypePlayoff(DB::KYNLeagueType type) {
    // Counts the two qualifier stages and the cup as playoffs too, not just the types with playoff
    // in their name. A new type falls to false until it is added here.
    switch (type) {
        case L::ProLeagueFinalPlayoff:
        case L::HalvrenPlayoff:
        case L::OstrelFinalPlayoff:
        case L::QuenthFinalPlayoff:
        case L::HistoryInvitationPlayoff:
        case L::OstrelQualifiers:
        case L::QuenthQualifiers:
        case L::CorvelCup:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- standings rows

Ckyn_league_teamPtr Ckyn_league_teamDAO::generateTeamLeague(const Ckyn_league_data& league,
                                                            const Ckyn_team_data& team) {
    // No search is made for an existing row, so a second call for the same team and competition
    // stores a second one. Columns other than the two ids keep the values of a new row.
    auto row = std::make_shared<Ckyn_league_team>();
    row->idLeague = league.id;
    row->idTeam = team.id.get();
    DAO::kyn_league_team->save(row, true);
    return row;
}

std::string Ckyn_league_teamDAO::GetPositionLiteral(const Ckyn_league_data& league,
                                                    const Ckyn_team_data& team) {
    // An absent team has place 0 and so index -1, which the range test below turns into an empty
    // ordinal.
    int index = Ckyn_league_dataDAO::getPositionInLeague(league, team) - 1;
    std::string ordinal;
    if (index >= 0 && index <= 11) {
        // The longest key has 14 characters plus the terminator, which fits in 16. Index 2 gives
        // "_league_pos_03"; index 12, the thirteenth place, never gets here.
        char key[16];
        std::snprintf(key, sizeof key, "_league_pos_%02d", index + 1);
        ordinal = base::port<DB::TextPort>().getLiteral(key);
    }
    return base::port<DB::TextPort>().getLiteral("_league_position", {{"position", ordinal}});
}

}  // namespace DB
