// The club's played match taken over from the match engine: the fixture's score and winner,
// and one stored result row per gamer of both sides with ratings and the MVP.

#include <algorithm>
#include <string>
#include <vector>

#include "base/events/event_manager.h"
#include "base/util/extensions.h"
#include "data/catalogs/heroes.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/fixtures.h"
#include "data/league/gamer_match_results.h"
#include "data/league/league_context.h"
#include "data/league/teams.h"
#include "engine/core/log.h"
#include "league/careers/career_ports.h"
#include "league/kyn_team_manager.h"
#include "league/kyn_tournament_generator.h"
#include "match/match_events.h"
#include "match/match_records.h"

namespace league {

using core::Extensions;
using core::GameMode_EventManager;

namespace {

using DB::DAO;
using Row = DB::Ckyn_gamer_match_resultPtr;
using Rows = std::vector<Row>;

// The club's won and lost rounds.
std::pair<int, int> roundCounts(const match::MatchCEOResult& result) {
    // A round that is null counts as lost: won, null and lost give 1 and 2. Every entry therefore
    // adds to exactly one side.
    int wins = 0;
    int losses = 0;
    for (const auto& round : result.rounds)
        (round && round->myTeamWin ? wins : losses) += 1;
    return {wins, losses};
}

// The first picked hero of the gamer's lane; else, with an information line, a hero of his
// lane from the shuffled catalog (0 when the catalog has none).
int heroFor(const DB::CGamer_Data_Ceo& gamer, const match::MatchTeamRoundStatsPtr& picks) {
    // Returns the first match in pick order, so two gamers of a side with the same lane get the
    // same hero.
    if (picks)
        for (const auto& hero : picks->heroes)
            if (hero && DB::CCeo_List_HeroesDAO::getHeroPosition(*hero) == gamer.current_position)
                return hero->id;
    // The list is copied, so the shuffle leaves the order of the source list alone.
    auto heroes = *DB::CCeo_List_HeroesDAO::getHeroesByPosition(gamer.current_position);
    Extensions::Shuffle(heroes);
    engine::Log::info("Recordatorio: NO hay suficientes heroes para que no se repitan???");
    return heroes.empty() ? 0 : heroes.front()->id;
}

// One row per gamer of a side, his counts summed over every round.
Rows sideRows(const match::MatchCEOResult& result, bool club, bool win) {
    Rows rows;
    // Needs at least one round and no null ones; saveGamerMatchResults removes nulls and handles
    // the empty case before it calls this.
    const auto& first = *result.rounds.front();
    const match::GamerRoundResults& entries = club ? first.myTeamResult : first.rivalTeamResult;
    const match::MatchTeamRoundStatsPtr& picks = club ? first.myStats : first.rivalStats;
    for (size_t i = 0; i < entries.size(); ++i) {
        auto gamer = DAO::Gamer_Data_Ceo->getByid(entries[i].idgamer);
        // An unknown gamer is left out, so a side can have fewer rows than entries.
        if (!gamer) {
            engine::Log::warning("Match result: no gamer " + std::to_string(entries[i].idgamer));
            continue;
        }
        auto row = std::make_shared<DB::Ckyn_gamer_match_result>();
        row->win = win;
        row->idMatch = result.match->id;
        row->idGamer = gamer->id.get();
        // Entry i has to be the same gamer in every round, which the caller's sort by id provides
        // when the line-up stays the same. A round with a shorter list adds nothing for the
        // missing places.
        for (const auto& round : result.rounds) {
            const match::GamerRoundResults& list =
                club ? round->myTeamResult : round->rivalTeamResult;
            if (i >= list.size()) continue;
            row->kills += list[i].kills;
            row->deaths += list[i].deaths;
            row->assists += list[i].assists;
        }
        row->id_hero = heroFor(*gamer, picks);
        rows.push_back(row);
    }
    return rows;
}

// The starters of a team with rows but no figures: the match was lost without play.
Rows unplayedRows(int teamId, int matchId, bool win) {
    // An unknown team gives no rows, and the match is then stored for the other side alone.
    Rows rows;
    auto team = DAO::kyn_team_data->getByid(teamId);
    if (!team) return rows;
    for (const auto& gamer : DB::Ckyn_team_dataDAO::getGamersCEOFromTeam(*team, true)) {
        auto row = std::make_shared<DB::Ckyn_gamer_match_result>();
        row->win = win;
        row->idMatch = matchId;
        row->idGamer = gamer->id.get();
        rows.push_back(row);
    }
    return rows;
}

// Rates each gamer by his distance from the match average, starting at 5, and scales both sides
// together when somebody passes 10. With averages 5/5/8 and example weights of 0.5, -0.5 and 0.25,
// a 9/3/12 row gets 2 + 5 + 1 + 1 = 9.
void rate(Rows& club, Rows& rival) {
    // The match average per gamer of two sides of five.
    int kills = 0, deaths = 0, assists = 0;
    for (size_t i = 0; i < club.size(); ++i) {
        kills += club[i]->kills;
        deaths += club[i]->deaths;
        assists += club[i]->assists;
        if (i < rival.size()) {
            kills += rival[i]->kills;
            deaths += rival[i]->deaths;
            assists += rival[i]->assists;
        }
    }
    // Integer division drops the rest, so 57 kills give an average of 5. The divisor stays 10 even
    // when a side has fewer rows.
    kills /= 10;
    deaths /= 10;
    assists /= 10;
    const auto& balance = *DAO::Ceo_GameBalance_Match;
    float perKill = balance.gb_match_rating_score_per_kill.value();
    float perDeath = balance.gb_match_rating_score_per_death.value();
    float perAssist = balance.gb_match_rating_score_per_assist.value();
    auto rating = [&](DB::Ckyn_gamer_match_result& row) {
        row.rating = perKill * static_cast<float>(row.kills - kills) + 5.0f +
                     perDeath * static_cast<float>(row.deaths - deaths) +
                     perAssist * static_cast<float>(row.assists - assists);
        return row.rating;
    };
    // Starting at 0 means that two empty sides leave at the check below, before the division by
    // best.
    float best = 0.0f;
    for (size_t i = 0; i < club.size(); ++i) {
        best = std::max(best, rating(*club[i]));
        if (i < rival.size()) best = std::max(best, rating(*rival[i]));
    }
    // The rival rows beyond the club's count are rated too.
    for (size_t i = club.size(); i < rival.size(); ++i)
        best = std::max(best, rating(*rival[i]));
    if (best <= 10.0f) return;
    // One factor for both sides keeps their ratings comparable for the MVP choice. A best of 12.5
    // gives 0.8, so 12.5 becomes 10 and 7.5 becomes 6, while negative ratings rise to 0.
    float factor = 10.0f / best;
    for (Rows* side : {&club, &rival})
        for (auto& row : *side)
            row->rating = std::clamp(row->rating * factor, 0.0f, 10.0f);
}

// A simulated match reports straight to the club port; a played one goes out as an event to its
// listeners.
void reportChallenge(const match::MatchCEOResult& result, DB::SponsorChallengeType type) {
    if (result.isSimulated)
        base::port<league::CareerClubPort>().onChallengeEvent(type);
    else
        GameMode_EventManager::TriggerEvent(match::CEOSponsorChallengeScoreEvent(type));
}

// Saves each row before the gamer's profile is updated from it; rating and MVP mark must be final
// by then.
void store(const Rows& rows, bool win) {
    for (const auto& row : rows) {
        DAO::kyn_gamer_match_result->save(row, true);
        KYNTeamManager::Instance().updateKYNProfileFromMatchResult(*row, win);
    }
}

}  // namespace

void KYNTournamentGenerator::saveMyMatchResult(const match::MatchCEOResult& result) {
    if (!result.match) {
        engine::Log::error("saveMyMatchResult without a fixture");
        return;
    }
    DB::Ckyn_league_match_data& match = *result.match;
    int clubId = DB::league_context::clubTeamId();
    // Scores are won rounds seen from the club, so they are swapped when the club is team 2: 2 to
    // 1 as team 2 is stored as 1 and 2.
    auto [wins, losses] = roundCounts(result);
    bool clubIsTeam1 = match.idTeam1 == clubId;
    match.scoreTeam1 = clubIsTeam1 ? wins : losses;
    match.scoreTeam2 = clubIsTeam1 ? losses : wins;
    int opponent = clubIsTeam1 ? match.idTeam2 : match.idTeam1;
    // The club needs strictly more rounds; equal counts, including no rounds at all, give the win
    // to the opponent.
    match.idTeamWinner = wins > losses ? clubId : opponent;
    DAO::kyn_league_match_data->save(result.match, true);
    if (result.rounds.empty())
        engine::Log::warning("NO HAY RONDAS; SEGURAMENTE ES AUTOLOSE POR BANEOS");
}

void KYNTournamentGenerator::saveGamerMatchResults(const match::MatchCEOResult& played) {
    // A missing round reads as no round.
    match::MatchCEOResult result = played;
    // Erasing changes only the copied list. The sorting further down works through the round
    // pointers, so it reorders the rounds that the caller's result refers to as well.
    std::erase(result.rounds, nullptr);
    if (!result.match) {
        engine::Log::error("saveGamerMatchResults without a fixture");
        return;
    }
    const DB::Ckyn_league_match_data& match = *result.match;
    int clubId = DB::league_context::firstClubRowId();
    // Relies on the winner already being in the fixture, so saveMyMatchResult has to run first.
    bool clubWon = match.idTeamWinner == clubId;

    Rows club;
    Rows rival;
    // A match without rounds gets rows with only match, gamer and outcome, and no rating, MVP or
    // challenge report.
    if (result.rounds.empty()) {
        int rivalId = match.idTeam1 == clubId ? match.idTeam2 : match.idTeam1;
        club = unplayedRows(clubId, match.id, clubWon);
        rival = unplayedRows(rivalId, match.id, !clubWon);
        store(club, clubWon);
        store(rival, !clubWon);
        return;
    }

    auto byGamer = [](const match::MatchGamerRoundResult& a,
                      const match::MatchGamerRoundResult& b) { return a.idgamer < b.idgamer; };
    // Sorting by gamer id lines up the entries across rounds, as sideRows adds them by index.
    for (auto& round : result.rounds) {
        std::sort(round->myTeamResult.begin(), round->myTeamResult.end(), byGamer);
        std::sort(round->rivalTeamResult.begin(), round->rivalTeamResult.end(), byGamer);
    }
    club = sideRows(result, true, clubWon);
    rival = sideRows(result, false, !clubWon);
    rate(club, rival);

    auto byRating = [](const Row& a, const Row& b) { return a->rating > b->rating; };
    // Puts the best of each side in front, so it must follow rate; the rows are also stored in
    // this order.
    std::sort(club.begin(), club.end(), byRating);
    std::sort(rival.begin(), rival.end(), byRating);
    // The club's best must be strictly ahead: at 8.0 against 8.0 the rival's best becomes MVP. The
    // match outcome plays no part in the choice.
    if (!club.empty() && (rival.empty() || club.front()->rating > rival.front()->rating)) {
        club.front()->ismvp = true;
        reportChallenge(result, DB::SponsorChallengeType::WIN_MVP);
        // Reported in addition to WIN_MVP, so one match can score both challenges.
        if (club.front()->rating >= 10.0f)
            reportChallenge(result, DB::SponsorChallengeType::WIN_MVP_PERFECT);
    } else if (!rival.empty()) {
        rival.front()->ismvp = true;
    }
    store(club, clubWon);
    store(rival, !clubWon);
}

void KYNTournamentGenerator::updateStatusAfterMyMatch(const match::MatchCEOResult&) {}

}  // namespace league
