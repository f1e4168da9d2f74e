// The making of a season: its six division leagues with standings rows and round-robin
// fixtures, the season and pre-season records and the club's first match entry.

#include <cmath>
#include <utility>

#include "core/time/calendar_entries.h"
#include "data/club/member_state.h"
#include "data/hub/dao.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/seasons.h"
#include "data/league/teams.h"
#include "engine/core/random.h"
#include "league/kyn_team_inscriber.h"
#include "league/kyn_tournament_generator.h"
#include "league/kyn_tournament_info.h"
#include "league/module_kyn_manager.h"

namespace league {

using core::CalendarDateType;

namespace {

using DB::DAO;

constexpr DB::KYNLeagueType kDivisions[] = {
    DB::KYNLeagueType::LeagueBronze,  DB::KYNLeagueType::LeagueSilver,
    DB::KYNLeagueType::LeagueGold,    DB::KYNLeagueType::LeaguePlatinum,
    DB::KYNLeagueType::LeagueDiamond, DB::KYNLeagueType::LeagueChallenger};

// A uniform shuffle drawn from the run's random source, so a seed repeats the fixtures.
template <class List>
void shuffle(List& list) {
    // Each pass picks one of the first n elements and moves it to slot n - 1, which later passes
    // leave alone. The index must stay below n, or the first swap would reach past the end. Lists
    // of zero or one element are left as they are.
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        int k = engine::Random::Range(0, n);
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n - 1)]);
    }
}

}  // namespace

// Sets up the current season from the leagues down to the calendar. The leagues come first because
// the calendar entries are taken from their fixtures.
void KYNTournamentGenerator::generateLeagues() {
    int edition = DB::league_context::currentSeason();
    for (DB::KYNLeagueType division : kDivisions)
        generateLeague(edition, division, DB::KYNConferences::Global, 1);
    generateSeasonData();
    Module_KYNManager::prepareCalendars();
    // An entry for a club match that is still ahead is kept, so a second one is not added. When
    // the club has no next match, nothing is scheduled.
    if (!core::calendar::hasFuture(CalendarDateType::CEO_PLAY_MATCH))
        if (auto next = DB::Ckyn_league_dataDAO::getMyNextMatch())
            core::calendar::schedule(next->date, CalendarDateType::CEO_PLAY_MATCH);
}

DB::Ckyn_league_dataPtr KYNTournamentGenerator::generateLeague(int edition, DB::KYNLeagueType type,
                                                               DB::KYNConferences conference,
                                                               int groupp) {
    auto league = std::make_shared<DB::Ckyn_league_data>();
    league->edition = edition;
    league->type = DB::DbString(enumName(type));
    league->finished = false;
    league->groupp = groupp;
    league->conference = DB::DbString(enumName(conference));
    league->name = DB::DbString(KYNTournamentInfo::getLeagueName(type));
    // Saved before the standings rows and matches, which both refer to this league.
    DAO::kyn_league_data->save(league, true);

    TeamList teams = KYNTeamInscriber::getTeamsForLeague(edition, type, conference, groupp);
    for (const auto& team : teams)
        DB::Ckyn_league_teamDAO::generateTeamLeague(*league, *team);
    generateMatchesForLeague(teams, *league);
    return league;
}

// Creates one round per calendar date, pairing the first half of the list with the second. The
// caller's list is reordered on the way. An unknown league type gives no dates and thus no
// matches.
void KYNTournamentGenerator::generateMatchesForLeague(TeamList& teams,
                                                      const DB::Ckyn_league_data& league) {
    auto type = parseEnum<DB::KYNLeagueType>(league.type.str(), true);
    std::vector<float> dates = type ? getMatchDates(*type, league.edition) : std::vector<float>{};
    shuffle(teams);
    const size_t half = teams.size() / 2;
    // Also guards the next line: half is unsigned, so half - 1 would wrap round to a huge index.
    if (half == 0) return;
    const size_t pivot = half - 1;
    for (size_t i = 0; i < dates.size(); ++i) {
        for (size_t k = 0; k < half; ++k) {
            auto match = std::make_shared<DB::Ckyn_league_match_data>();
            match->date = dates[i];
            match->idTeam1 = teams[k]->id.get();
            match->idTeam2 = teams[half + k]->id.get();
            match->idTeamWinner = 0;
            match->idLeague = league.id;
            match->round = static_cast<int>(i) + 1;
            match->idRow = static_cast<int>(k) + 1;
            DAO::kyn_league_match_data->save(match, true);
        }
        // The circle method: the first team stays, the others turn one place.
        auto moved = teams[pivot];
        // With A B C D the rounds are A-C B-D, then A-D C-B, then A-B D-C. The last team of the
        // first half goes to the end, and the first of the second half moves to index 1. For an
        // even count the order is back at the start after one round fewer than there are teams, so
        // further dates repeat the same pairings.
        teams.erase(teams.begin() + static_cast<std::ptrdiff_t>(pivot));
        teams.push_back(moved);
        moved = teams[pivot];
        teams.erase(teams.begin() + static_cast<std::ptrdiff_t>(pivot));
        teams.insert(teams.begin() + 1, moved);
    }
}

// The season starts at the current moment, time of day included: now at 100.5 gives 100.5 to
// 122.5.
void KYNTournamentGenerator::generateSeasonData() {
    float now = DB::league_context::now();
    auto season = std::make_shared<DB::Ckyn_season_data>();
    season->edition = DB::league_context::currentSeason();
    season->start_date = now;
    season->end_date = now + 22;
    DAO::kyn_season_data->save(season, true);
}

void KYNTournamentGenerator::generatePreSeason() {
    DB::CCeo_My_TeamMembers_StateDAO::resetAllCeoRelations();
    // Unlike the season, the pre-season is counted from the start of the day: now at 100.7 gives a
    // start of 100, an end of 113 and a fichajes_end of 110.
    float start = std::floor(DB::league_context::now());
    auto row = std::make_shared<DB::Ckyn_pre_season_data>();
    row->edition = DB::league_context::currentSeason();
    row->start_date = start;
    row->end_date = start + 13;
    row->change_house_start = start;
    row->fichajes_start = start;
    row->fichajes_end = start + 10;
    DAO::kyn_pre_season_data->save(row, true);
}

}  // namespace league
