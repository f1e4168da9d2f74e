// The builders of the older league layout: regional pro divisions and cups, knock-out brackets
// and the pre-season of the older calendar. Nothing in play calls them; they work on the same
// tables as the division ladder.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/util/extensions.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/seasons.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/kyn_team_inscriber.h"
#include "league/kyn_tournament_generator.h"
#include "league/kyn_tournament_info.h"

namespace league {

using core::DayOfWeek;
using core::Extensions;
using core::GameDate;
using core::ScheduleManager;

namespace {

using DB::DAO;
using L = DB::KYNLeagueType;

// The group stage whose first two leagues feed a final knock-out; none for other types.
std::optional<L> groupStageOf(L type) {
    // The divisions and CorvelCup take the default branch, which makes generateTournament draw
    // their first round at random instead of from groups.
    switch (type) {
        case L::ProLeagueFinalPlayoff:
            return L::ProLeagueFinalLeague;
        case L::HalvrenPlayoff:
            return L::HalvrenLeague;
        case L::OstrelFinalPlayoff:
            return L::OstrelLeague;
        case L::QuenthFinalPlayoff:
            return L::QuenthLeague;
        default:
            return std::nullopt;
    }
}

// Drops the time of day, so that callers can add a fixed fraction of a day: 41.8 becomes 41.
float wholeDays(const GameDate& date) {
    return std::floor(ScheduleManager::GetDateToTime(date));
}

// Returns the first row of the type, in table order, that passes the test, or null when none does.
// Callers must check for null before they use the row.
DB::CKYN_CalendarPtr firstCalendarRow(L type, bool (*accept)(const DB::CKYN_Calendar&)) {
    for (const auto& row : DAO::KYN_Calendar->fillByleague_type(enumName(type)))
        if (accept(*row)) return row;
    return nullptr;
}

bool anyRow(const DB::CKYN_Calendar&) {
    return true;
}

// Week numbers start at 0 here, and the day is compared as text, so the table must spell it
// exactly this way.
bool fridayOfFirstWeek(const DB::CKYN_Calendar& row) {
    return row.starting_week == 0 && row.day_of_week == "Friday";
}

}  // namespace

// Makes two divisions and a cup for each of the four regions. The new edition is one above the
// highest first-division edition on record, or 1 when there is none: stored editions 1, 2 and 3
// give 4. It is worked out once before the loop, so the rows saved for the first region don't
// raise the number for the next.
void KYNTournamentGenerator::generateProLeague_OLD() {
    int edition = 1;
    for (const auto& league : DAO::kyn_league_data->fillBytype(enumName(L::ProLeague1stDivision)))
        edition = std::max(edition, league->edition + 1);
    for (DB::KYNConferences region :
         {DB::KYNConferences::west_europe, DB::KYNConferences::east_europe,
          DB::KYNConferences::america, DB::KYNConferences::asia_oceania}) {
        generateLeague(edition, L::ProLeague1stDivision, region, 1);
        generateLeague(edition, L::ProLeague2ndDivision, region, 1);
        generateTournament(edition, L::CorvelCup, region);
    }
}

// Builds a knock-out competition in a fixed order: the league row, the empty matches of all
// rounds, the teams of round one, then the standings rows. The league is saved first because the
// matches and standings refer to it. The matches must exist before either assign method runs,
// since both read round one back from the table.
DB::Ckyn_league_dataPtr KYNTournamentGenerator::generateTournament(int edition,
                                                                   DB::KYNLeagueType type,
                                                                   DB::KYNConferences conference) {
    auto league = std::make_shared<DB::Ckyn_league_data>();
    league->edition = edition;
    league->type = DB::DbString(enumName(type));
    league->finished = false;
    league->groupp = 1;
    league->conference = DB::DbString(enumName(conference));
    league->name = DB::DbString(KYNTournamentInfo::getLeagueName(type));
    DAO::kyn_league_data->save(league, true);

    int teamAmount = getTeamAmountForLeague(type);
    TeamList teams = KYNTeamInscriber::getTeamsForLeague(edition, type, conference, 1);
    generateMatchesForTournament(teamAmount, *league);
    // Types with a group stage take their first pairings from the group leagues. The inscribed
    // teams are then used for the standings rows alone.
    if (auto groups = groupStageOf(type))
        assignPlayoffFirstRound(*league, *groups);
    else
        assignTeamsForFirstRound(*league, teams);
    // Runs even when the first round could not be filled, so a competition may have standings rows
    // and matches without teams.
    for (const auto& team : teams)
        DB::Ckyn_league_teamDAO::generateTeamLeague(*league, *team);
    return league;
}

// The default covers all types but the three named, the final knock-outs among them, so a new type
// gets the size of the pro final until it has its own case.
int KYNTournamentGenerator::getTeamAmountForLeague(DB::KYNLeagueType type) {
    const auto& balance = *DAO::KYN_Balance;
    switch (type) {
        case L::ProLeague1stDivision:
            return balance.gb_kyn_pro_league_1st_team_amount.value();
        case L::ProLeague2ndDivision:
            return balance.gb_kyn_pro_league_2nd_team_amount.value();
        case L::CorvelCup:
            return balance.gb_kyn_corvel_cup_team_amount.value();
        default:
            return balance.gb_kyn_pro_final_team_amount.value();
    }
}

// Creates the bracket without teams: each date is one round, with half as many matches as the
// round before. Eight teams and three dates give 4, 2 and 1 matches. An unknown league type yields
// no dates and so no matches.
void KYNTournamentGenerator::generateMatchesForTournament(int teamAmount,
                                                          const DB::Ckyn_league_data& league) {
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str(), true);
    std::vector<float> dates = type ? getMatchDates(*type, league.edition) : std::vector<float>{};
    // The limit of 31 keeps the shift below within the width of an int.
    for (size_t i = 0; i < dates.size() && i < 31; ++i) {
        // Dates beyond the final create nothing: for eight teams the fourth round would have 8 >>
        // 4 = 0 matches.
        int matches = teamAmount >> (i + 1);
        for (int k = 0; k < matches; ++k) {
            auto match = std::make_shared<DB::Ckyn_league_match_data>();
            match->date = dates[i];
            match->idRow = k + 1;
            match->round = static_cast<int>(i) + 1;
            match->idLeague = league.id;
            DAO::kyn_league_match_data->save(match, true);
        }
    }
}

// Draws the first round at random. The caller's list itself is shuffled, so generateTournament
// goes on with the new order.
void KYNTournamentGenerator::assignTeamsForFirstRound(const DB::Ckyn_league_data& league,
                                                      TeamList& teams) {
    auto firstRound = DAO::kyn_league_match_data->fillIf([&](const DB::Ckyn_league_match_data& m) {
        return m.idLeague == league.id && m.round == 1;
    });
    Extensions::Shuffle(teams);
    size_t matches = firstRound.size();
    // All or nothing: with four matches and seven teams no match gets a team, rather than leaving
    // one half filled.
    if (teams.size() < 2 * matches) {
        engine::Log::error("ERROR " + league.type.str() + "   id: " + std::to_string(league.id) +
                           "    group; " + std::to_string(league.groupp) +
                           "       edition: " + std::to_string(league.edition));
        engine::Log::error("NO HAY SUFICIENTES EQUIPOS PARA ESTA LIGA WTF " +
                           std::to_string(teams.size()) + " numero de equipos      " +
                           std::to_string(matches) + "  numero de matches");
        return;
    }
    // The shuffled list is split in two halves that meet each other. With four matches, team 0
    // plays team 4 and team 3 plays team 7; teams from index 8 on are left out of the round.
    for (size_t k = 0; k < matches; ++k) {
        firstRound[k]->idTeam1 = teams[k]->id;
        firstRound[k]->idTeam2 = teams[k + matches]->id;
        DAO::kyn_league_match_data->save(firstRound[k], true);
    }
}

// Fills the first round of a final knock-out from two group leagues of the same edition and
// conference. If either group or the round is too small it logs a warning and leaves the matches
// untouched.
void KYNTournamentGenerator::assignPlayoffFirstRound(const DB::Ckyn_league_data& knockOut,
                                                     DB::KYNLeagueType groupType) {
    std::vector<std::vector<int>> groups;
    for (const auto& league : DAO::kyn_league_data->fillByedition(knockOut.edition)) {
        // The first two matching leagues are taken in the order the table gives them, and they
        // become groups a and b below.
        if (groups.size() == 2) break;
        if (league->type.str() != enumName(groupType) ||
            league->conference.str() != knockOut.conference.str())
            continue;
        // A team's index in this list is the place of its standings row in the query result; no
        // sorting is done here.
        std::vector<int> teams;
        for (const auto& row : DAO::kyn_league_team->fillByidLeague(league->id))
            teams.push_back(row->idTeam);
        groups.push_back(std::move(teams));
    }
    auto firstRound = DAO::kyn_league_match_data->fillIf([&](const DB::Ckyn_league_match_data& m) {
        return m.idLeague == knockOut.id && m.round == 1;
    });
    // The pairs below read indexes 0 to 3 of both groups and write four matches, so fewer than
    // four of any would run past the end.
    if (groups.size() < 2 || groups[0].size() < 4 || groups[1].size() < 4 ||
        firstRound.size() < 4) {
        engine::Log::warning("No first round for " + knockOut.type.str() + " " +
                             std::to_string(knockOut.id) + ": its group leagues are not complete");
        return;
    }
    const auto& a = groups[0];
    const auto& b = groups[1];
    // Pairs always cross the groups, and the two indexes add up to 3: the first of one group meets
    // the fourth of the other, the second meets the third.
    const std::pair<int, int> pairs[] = {{a[0], b[3]}, {a[2], b[1]}, {a[1], b[2]}, {a[3], b[0]}};
    bool proLeague = groupType == L::ProLeagueFinalLeague;
    if (proLeague) engine::Log::info("PROLEAGUE FINAL PLAYOFF MATCHES ----------------------");
    for (size_t k = 0; k < 4; ++k) {
        firstRound[k]->idTeam1 = pairs[k].first;
        firstRound[k]->idTeam2 = pairs[k].second;
        DAO::kyn_league_match_data->save(firstRound[k], true);
        if (proLeague)
            engine::Log::info(std::to_string(pairs[k].first) + "   vs    " +
                              std::to_string(pairs[k].second));
    }
}

// Derives the season and pre-season records from the calendar table. The member relations are
// reset before the table is checked, so they are reset even when no record is made.
void KYNTournamentGenerator::generatePreseason_OLD(int edition) {
    DB::CCeo_My_TeamMembers_StateDAO::resetAllCeoRelations();
    GameDate origin = getStartingDateForLeague_OLD(edition);
    auto firstRow = firstCalendarRow(L::ProLeague1stDivision, fridayOfFirstWeek);
    auto lastRow = firstCalendarRow(L::QuenthFinalPlayoff, anyRow);
    if (!firstRow || !lastRow) {
        engine::Log::warning("KYN_Calendar lacks the rows of the older pre-season: none is made");
        return;
    }
    GameDate first = getStartingMatchForCalendar(*firstRow, origin);
    GameDate last = getStartingMatchForCalendar(*lastRow, origin);
    // Going back a week and on to the Saturday puts the start six days before a Friday match: for
    // Friday the 10th, back to the 3rd, then Saturday the 4th.
    GameDate seasonStart = Extensions::GetNextWeekday(first.addDays(-7), DayOfWeek::Saturday);
    GameDate seasonEnd = last.addDays(1);

    auto season = std::make_shared<DB::Ckyn_season_data>();
    season->edition = edition;
    // Start and end are set to the same fraction of their day, whatever time the calendar rows
    // carry.
    season->start_date = wholeDays(seasonStart) + 0.375f;
    season->end_date = wholeDays(seasonEnd) + 0.375f;
    DAO::kyn_season_data->save(season, true);

    float markers[4] = {};
    const L markerTypes[4] = {L::PreSeasonStart, L::ChangeHomeStart, L::FichajesStart,
                              L::FichajesEnd};
    // Looks up the four pre-season dates in the order of markerTypes, which the numbered reads of
    // markers below rely on. The season row is already saved by now, so leaving here because of a
    // missing row or unreadable weekday keeps the season but makes no pre-season.
    for (int i = 0; i < 4; ++i) {
        auto row = firstCalendarRow(markerTypes[i], anyRow);
        auto weekday = row ? parseEnum<DayOfWeek>(row->day_of_week.str(), true) : std::nullopt;
        if (!weekday) {
            engine::Log::warning("KYN_Calendar has no usable " + enumName(markerTypes[i]) +
                                 " row: no older pre-season record");
            return;
        }
        // The row's week counts from the season start: week 2 searches for the weekday from 14
        // days after it.
        GameDate from = seasonStart.addDays(7.0 * row->starting_week);
        markers[i] = ScheduleManager::GetDateToTime(Extensions::GetNextWeekday(from, *weekday));
    }
    auto preSeason = std::make_shared<DB::Ckyn_pre_season_data>();
    preSeason->edition = edition;
    preSeason->start_date = markers[0];
    // The pre-season ends exactly where the season begins, so there is no gap between them.
    preSeason->end_date = season->start_date;
    preSeason->change_house_start = markers[1];
    preSeason->fichajes_start = markers[2];
    preSeason->fichajes_end = markers[3];
    DAO::kyn_pre_season_data->save(preSeason, true);

    // Comes after both records are stored. The clock may not exist, hence the null check.
    if (DB::league_context::isClubMode())
        if (ScheduleManager* clock = ScheduleManager::Instance.get())
            clock->GenerateSeasonCalendars();
}

// Collects the matches of one league type, ordered by date. With lastEditionOnly set, just the
// leagues of the highest edition count, whatever their number: several regions may share it.
std::vector<DB::Ckyn_league_match_dataPtr> KYNTournamentGenerator::getMatchesForLeagueType(
    DB::KYNLeagueType type, bool lastEditionOnly) {
    auto leagues = DAO::kyn_league_data->fillBytype(enumName(type));
    std::vector<DB::Ckyn_league_match_dataPtr> matches;
    if (leagues.empty()) return matches;
    // Newest edition first, so the front element gives the latest edition. The sort by date below
    // is stable too, so matches on the same date keep the newer edition ahead.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const auto& a, const auto& b) { return a->edition > b->edition; });
    int latest = leagues.front()->edition;
    for (const auto& league : leagues) {
        if (lastEditionOnly && league->edition != latest) continue;
        auto own = DAO::kyn_league_match_data->fillByidLeague(league->id);
        matches.insert(matches.end(), own.begin(), own.end());
    }
    std::stable_sort(matches.begin(), matches.end(),
                     [](const auto& a, const auto& b) { return a->date < b->date; });
    return matches;
}

// Removes two different editions: the pro types of the given one, and the other types of the one
// before. For edition 5 that means pro leagues of edition 5 and the rest of edition 4.
void KYNTournamentGenerator::deleteLastEdition(int edition) {
    static const L proTypes[] = {L::ProLeague1stDivision, L::ProLeague2ndDivision,
                                 L::ProLeagueFinalLeague, L::ProLeagueFinalPlayoff, L::CorvelCup};
    auto isPro = [](const DB::Ckyn_league_data& league) {
        return std::any_of(std::begin(proTypes), std::end(proTypes),
                           [&](L type) { return league.type.str() == enumName(type); });
    };
    for (const auto& league : DAO::kyn_league_data->fillByedition(edition))
        if (isPro(*league)) DB::Ckyn_league_dataDAO::deleteLeagueCascade(*league);
    // Edition 1 has no predecessor, so the second pass is skipped.
    if (edition < 2) return;
    for (const auto& league : DAO::kyn_league_data->fillByedition(edition - 1))
        if (!isPro(*league)) DB::Ckyn_league_dataDAO::deleteLeagueCascade(*league);
}

}  // namespace league
