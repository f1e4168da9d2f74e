/*
 * Answers questions about sponsor events by comparing their times with the game clock, and can
 * empty the event table. Every query starts from the rows whose calendar_created is 1 and scans
 * them once, without relying on their order. Only the search for the next event also looks at the
 * club's matches. Nothing here sets the processed flag; the queries for the current event just
 * read it.
 */
#include "data/club/sponsor_events.h"

#include <cmath>

#include "data/hub/dao.h"
#include "data/league/club_season.h"
#include "data/league/fixtures.h"
#include "data/ports/clock_port.h"

using core::GameDate;

namespace DB {
namespace {

float gameNow() {
    return base::port<DB::ClockPort>().GetTime();
}

CCeo_Sponsor_EventDAO::List scheduled() {
    return DAO::Ceo_Sponsor_Event->fillBycalendar_created(1);
}

}  // namespace

// Ignores the processed flag. The comparison with now is strict, so an event at exactly this
// moment counts as current and not yet as last.
CCeo_Sponsor_EventDAO::RowPtr CCeo_Sponsor_EventDAO::GetLastEvent() {
    float now = gameNow();
    RowPtr best;
    for (const auto& e : scheduled())
        if (e->time < now && (!best || e->time > best->time)) best = e;
    return best;
}

CCeo_Sponsor_EventDAO::RowPtr CCeo_Sponsor_EventDAO::GetNextEvent() {
    float now = gameNow();
    RowPtr result;
    for (const auto& e : scheduled()) {
        if (!(now < e->time)) continue;
        // Without a current league no event is offered at all.
        if (club_season::myCurrentLeagues().empty()) continue;
        auto start = club_season::seasonStartDate();
        auto end = club_season::seasonEndDate();
        std::vector<std::shared_ptr<Ckyn_league_match_data>> matches;
        // If either season date is missing, the match list stays empty and no event is turned down
        // because of a match.
        if (start && end)
            matches = club_season::clubMatches(
                std::floor(base::port<DB::ClockPort>().GetDateToTime(*start)),
                base::port<DB::ClockPort>().GetDateToTime(*end));
        if (!result || result->time > e->time) {
            result = e;
            // Both ends are exclusive: for an event at 10, a match at 10.5 rules it out, but
            // matches at 10 or 11 do not.
            for (const auto& m : matches)
                if (result->time < m->date && m->date < result->time + 1) {
                    result = nullptr;
                    break;
                }
        }
    }
    return result;
}

CCeo_Sponsor_EventDAO::RowPtr CCeo_Sponsor_EventDAO::getCurrentEvent() {
    float now = gameNow();
    RowPtr best;
    for (const auto& e : scheduled())
        if (e->time <= now && !e->processed && (!best || e->time > best->time)) best = e;
    return best;
}

bool CCeo_Sponsor_EventDAO::isSponsorEventRightNow() {
    float now = gameNow();
    for (const auto& e : scheduled())
        if (e->time <= now && !e->processed) return true;
    return false;
}

CCeo_Sponsor_EventDAO::List CCeo_Sponsor_EventDAO::GetMonthlyEvents(const GameDate& currentDate) {
    float start = base::port<DB::ClockPort>().GetDateToTime(currentDate);
    float end = base::port<DB::ClockPort>().GetDateToTime(currentDate.addMonths(2));
    List out;
    for (const auto& e : scheduled())
        if (start <= e->time && e->time <= end) out.push_back(e);
    return out;
}

void CCeo_Sponsor_EventDAO::clearAllSponsorEvents() {
    // The list is copied first, so the loop walks its own list while rows are deleted from the
    // table.
    auto rows = *DAO::Ceo_Sponsor_Event->fill();
    for (const auto& row : rows)
        DAO::Ceo_Sponsor_Event->Delete(row);
}

}  // namespace DB
