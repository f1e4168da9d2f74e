// The match queries: due and next computer matches, the club's next and last match, the
// recent results, the month window, the round text and the stage families of the formats.

#include <algorithm>
#include <cmath>

#include "data/hub/dao.h"
#include "data/hub/player_history_sheet.h"
#include "data/league/competitions.h"
#include "data/league/fixtures.h"
#include "data/league/league_context.h"
#include "data/league/league_ports.h"
#include "data/ports/clock_port.h"
#include "data/ports/text_port.h"
#include "engine/core/log.h"

using core::GameDate;

namespace DB {
namespace {

using MatchPtr = Ckyn_league_dataDAO::MatchPtr;
using MatchList = Ckyn_league_dataDAO::MatchList;

// An id of 0 fits a match with an open side, since 0 stands for a side not yet known.
bool isTeamMatch(const Ckyn_league_match_data& match, int teamId) {
    return match.idTeam1 == teamId || match.idTeam2 == teamId;
}

// Returns a copy of the table's list, so callers can erase and sort without disturbing the table.
// The rows themselves are still shared.
MatchList allMatches() {
    return *DAO::kyn_league_match_data->fill();
}

MatchList undecidedMatches() {
    return DAO::kyn_league_match_data->fillByidTeamWinner(0);
}

// The sort is stable: matches of equal date keep the order they came in, and
// getMonthlyMatchesFromMyLeagues relies on that.
void sortByDate(MatchList& matches) {
    std::stable_sort(matches.begin(), matches.end(),
                     [](const MatchPtr& a, const MatchPtr& b) { return a->date < b->date; });
}

// The family set a type belongs to, or -1.
int familyOf(DB::KYNLeagueType type) {
    // Types outside the four families, such as CorvelCup or SeasonEnd, all give -1. Two results
    // may therefore be compared only after ruling out -1.
    switch (type) {
        case DB::KYNLeagueType::ProLeagueFinalLeague:
        case DB::KYNLeagueType::ProLeagueFinalPlayoff:
            return 0;
        case DB::KYNLeagueType::HalvrenLeague:
        case DB::KYNLeagueType::HalvrenPlayoff:
            return 1;
        case DB::KYNLeagueType::OstrelQualifiers:
        case DB::KYNLeagueType::OstrelLeague:
        case DB::KYNLeagueType::OstrelFinalPlayoff:
            return 2;
        case DB::KYNLeagueType::QuenthQualifiers:
        case DB::KYNLeagueType::QuenthLeague:
        case DB::KYNLeagueType::QuenthFinalPlayoff:
            return 3;
        default:
            return -1;
    }
}

int currentCompetitionId() {
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_current_competition);
    // The sheet keeps the id as a float. A missing row or a non-finite value reads as 0, because
    // converting NaN or infinity to int is undefined.
    return row && std::isfinite(row->Value) ? static_cast<int>(row->Value) : 0;
}

}  // namespace

MatchList Ckyn_league_dataDAO::getCurrentIAMatches(const Ckyn_league_data& league) {
    float now = league_context::now();
    bool dropClub = league_context::isClubMode();
    int clubId = dropClub ? league_context::clubTeamStateId() : 0;
    MatchList matches = DAO::kyn_league_match_data->fillByidLeague(league.id);
    // Keeps undecided matches whose date has come: at time 40.5 a match dated 40.5 stays and one
    // dated 41 goes. In club mode the club's own matches are left out too.
    std::erase_if(matches, [&](const MatchPtr& m) {
        return m->idTeamWinner != 0 || m->date > now || (dropClub && isTeamMatch(*m, clubId));
    });
    return matches;
}

MatchPtr Ckyn_league_dataDAO::getNextIAMatch() {
    float now = league_context::now();
    bool dropClub = league_context::isClubMode();
    int clubId = dropClub ? league_context::clubTeamStateId() : 0;
    MatchList matches = undecidedMatches();
    // The date test is the reverse of getCurrentIAMatches, so an undecided match dated exactly now
    // passes both.
    std::erase_if(matches, [&](const MatchPtr& m) {
        return m->date < now || (dropClub && isTeamMatch(*m, clubId));
    });
    if (matches.empty()) {
        engine::Log::info("NO HAY MAS PARTIDOS SEÑORIA");
        return nullptr;
    }
    sortByDate(matches);
    return matches.front();
}

bool Ckyn_league_dataDAO::isAnyMatchLeft(const Ckyn_league_data& league) {
    return DAO::kyn_league_match_data->hasUndecidedInLeague(league.id);
}

namespace {

// The matches dated within the last `days` up to now.
MatchList playedWithin(MatchList matches, float days) {
    float now = league_context::now();
    // Both ends are included: at time 30 with 7 days, dates 23 to 30 stay. Only the date is
    // tested, not the winner. The negated form also drops a NaN date, which fails every
    // comparison.
    std::erase_if(matches,
                  [&](const MatchPtr& m) { return !(m->date <= now && m->date + days >= now); });
    return matches;
}

}  // namespace

MatchList Ckyn_league_dataDAO::getLastPlayedMatches(float days) {
    return playedWithin(allMatches(), days);
}

MatchList Ckyn_league_dataDAO::getMyLastPlayedMatches(float days) {
    return playedWithin(DAO::kyn_league_match_data->fillByTeam(league_context::clubTeamStateId()),
                        days);
}

MatchList Ckyn_league_dataDAO::getMonthlyMatchesFromMyLeagues(const GameDate& monthDate,
                                                              float daysAmount) {
    // A fractional length is rounded up to whole days and the excess taken off the end: 2.5 days
    // gives wholeDays 3, then the time of the third day after monthDate less 0.5.
    double wholeDays = std::ceil(static_cast<double>(daysAmount));
    float start = base::port<DB::ClockPort>().GetDateToTime(monthDate);
    float end =
        static_cast<float>(base::port<DB::ClockPort>().GetDateToTime(monthDate.addDays(wholeDays)) -
                           (wholeDays - daysAmount));
    // The end is excluded, so of two windows that meet, only the later one holds a match dated on
    // the border.
    auto inWindow = [&](const MatchPtr& m) { return start <= m->date && m->date < end; };
    const auto& table = *DAO::kyn_league_match_data;

    MatchList out = table.fillByTeam(league_context::clubTeamStateId());
    std::erase_if(out, [&](const MatchPtr& m) { return !inWindow(m); });
    // The matches still waiting for both sides, latest stored first.
    MatchList open = table.fillByTeam(0);
    // Open matches count only in competitions where the club is still in, as it could yet fill one
    // of their sides.
    std::vector<int> ids = getMyCurrentLeagueIDs();
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        const auto& match = *it;
        // fillByTeam(0) also returns matches with a single open side, hence the test on both.
        if (match->idTeam1 == 0 && match->idTeam2 == 0 && inWindow(match) &&
            std::find(ids.begin(), ids.end(), match->idLeague) != ids.end())
            out.push_back(match);
    }
    // On equal dates the stable sort leaves the club's own matches ahead of the open ones, which
    // stay latest stored first.
    sortByDate(out);
    return out;
}

std::vector<int> Ckyn_league_dataDAO::getMyCurrentLeagueIDs() {
    std::vector<int> ids;
    for (const auto& row : DAO::kyn_league_team->fillByidTeam(league_context::clubTeamStateId()))
        if (!row->eliminated) ids.push_back(row->idLeague);
    return ids;
}

MatchPtr Ckyn_league_dataDAO::getMyNextMatch() {
    int clubId = league_context::firstClubRowId();
    MatchList matches = undecidedMatches();
    // No date is tested here: an undecided match whose date has passed is still the club's next
    // one.
    std::erase_if(matches, [&](const MatchPtr& m) { return !isTeamMatch(*m, clubId); });
    if (matches.empty()) return nullptr;
    sortByDate(matches);
    return matches.front();
}

int Ckyn_league_dataDAO::getMyNextMatchRivalId() {
    auto match = getMyNextMatch();
    if (!match) return -1;
    // For saved club 1, both 1 against 7 and 7 against 1 give 7. An open rival side gives 0,
    // unlike the -1 for no match at all. savedClubTeamId may write to the sheet on the way.
    return league_context::savedClubTeamId() == match->idTeam1 ? match->idTeam2 : match->idTeam1;
}

MatchPtr Ckyn_league_dataDAO::getMyLastPlayedMatch() {
    MatchList matches = DAO::kyn_league_match_data->fillByTeam(league_context::firstClubRowId());
    std::erase_if(matches, [](const MatchPtr& m) { return m->idTeamWinner == 0; });
    auto invitationLeague =
        DAO::kyn_league_data->getBytype(enumName(DB::KYNLeagueType::HistoryInvitationPlayoff));
    // Without an invitation competition this falls back to -1, the same value that marks a match
    // outside any competition, so the filter below then keeps just those.
    int invitation = invitationLeague ? invitationLeague->id : -1;
    auto& club = base::port<DB::LeagueClubPort>();
    // While the story has the leagues locked, only matches outside a competition and those of the
    // invitation count as the club's last.
    if (club.hasStoryState() && !club.isLeaguesBlockUnlocked())
        std::erase_if(matches, [&](const MatchPtr& m) {
            return m->idLeague != -1 && m->idLeague != invitation;
        });
    MatchPtr latest;
    // The strict comparison keeps the first match in table order when dates are equal.
    for (const auto& match : matches)
        if (!latest || match->date > latest->date) latest = match;
    return latest;
}

std::string Ckyn_league_dataDAO::getCurrentRoundText(DB::KYNLeagueType type) {
    List leagues = getLastLeaguesByType(type);
    if (leagues.empty()) return "";
    MatchList matches = DAO::kyn_league_match_data->fillByidLeague(leagues.front()->id);
    std::erase_if(matches, [](const MatchPtr& m) { return m->idTeamWinner != 0; });
    if (matches.empty()) return base::port<DB::TextPort>().getLiteral("_ui_ceo_all_rounds_played");
    // The emptiness test above must come first, as both iterators are dereferenced below. With
    // rounds 3, 4 and 5 undecided, the text gets current 3 and last 5.
    auto [first, last] = std::minmax_element(
        matches.begin(), matches.end(),
        [](const MatchPtr& a, const MatchPtr& b) { return a->round < b->round; });
    return base::port<DB::TextPort>().getLiteral(
        "_ui_ceo_current_round",
        {{"current", std::to_string((*first)->round)}, {"last", std::to_string((*last)->round)}});
}

bool Ckyn_league_dataDAO::areSameLeagueFamily(const MatchPtr& match1, const MatchPtr& match2) {
    if (!match1 || !match2) {
        engine::Log::error("ONE OF THE MATCHES IS NULL");
        return false;
    }
    auto league1 = DAO::kyn_league_data->getByid(match1->idLeague);
    auto league2 = DAO::kyn_league_data->getByid(match2->idLeague);
    // A warm-up match (no competition) or an unknown type belongs to no family.
    if (!league1 || !league2) return false;
    auto type1 = parseEnum<DB::KYNLeagueType>(league1->type.str());
    auto type2 = parseEnum<DB::KYNLeagueType>(league2->type.str());
    if (!type1 || !type2) return false;
    int family = familyOf(*type1);
    // Without the check on family, two types outside the families would compare as -1 == -1 and
    // count as related.
    return family >= 0 && family == familyOf(*type2);
}

// True when the club has no next match, or when it moves on to another competition of the same
// family, as from OstrelQualifiers to OstrelLeague. Ask before setCurrentCompetition: once the
// sheet names the next match's competition, the answer is false while that match is pending.
bool Ckyn_league_dataDAO::hasFinishedCompetitionPart() {
    auto last = getMyLastPlayedMatch();
    if (!last) {
        engine::Log::error("LAST MATCH NULL!");
        return false;
    }
    auto next = getMyNextMatch();
    if (!next) return true;
    if (currentCompetitionId() != next->idLeague && areSameLeagueFamily(last, next))
        return next->idLeague != last->idLeague;
    return false;
}

// Counterpart of hasFinishedCompetitionPart: with a next match outside the current competition,
// this one is true when the families differ. A last match without a competition has no family, so
// it also leads home. The same order towards setCurrentCompetition applies.
bool Ckyn_league_dataDAO::hasToGoHome() {
    auto last = getMyLastPlayedMatch();
    if (!last) {
        engine::Log::error("LAST MATCH NULL!");
        return false;
    }
    auto next = getMyNextMatch();
    if (!next) return true;
    if (currentCompetitionId() != next->idLeague) return !areSameLeagueFamily(last, next);
    return false;
}

void Ckyn_league_dataDAO::setCurrentCompetition() {
    auto next = getMyNextMatch();
    if (!next) {
        engine::Log::warning("setCurrentCompetition: the club has no next match");
        return;
    }
    auto row = Cplayer_history_sheetDAO::GetPlayerHistorySheet(SheetKey::ceo_current_competition);
    // currentCompetitionId reads this value back. Without a next match the old value stays.
    if (row) row->Value = static_cast<float>(next->idLeague);
}

}  // namespace DB
