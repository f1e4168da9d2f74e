/*
 * Picks the sponsors a club may sign, bands their contract relations, and plans sponsor events for
 * the season. The two public planners build a window and an event count and pass both to
 * planEvents, which spreads random event types over the free days and saves the rows.
 * GenerateWeekCalendars later moves the rows that are near enough into the clock's calendar, so
 * planning has to come first. The calendar_created flag on an event row carries the state between
 * these steps: 0 is still waiting, 1 is in the calendar. Times are floats in days, with the hour
 * as the fraction.
 */
#include "data/catalogs/sponsors.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/util/list_sort.h"
#include "data/catalogs/sponsor_catalogs.h"
#include "data/club/sponsor_events.h"
#include "data/club/sponsor_state.h"
#include "data/hub/dao.h"
#include "data/league/club_season.h"
#include "data/league/fixtures.h"
#include "data/league/kyn_league_type.h"
#include "data/league/mail_templates.h"
#include "data/league/mails.h"
#include "data/league/teams.h"
#include "data/ports/clock_port.h"
#include "data/ports/club_port.h"
#include "data/store/cell_codec.h"
#include "data/time/calendar_date.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using core::CalendarDate;
using core::CalendarDateType;
using core::GameDate;
using core::ListSort;

namespace DB {
namespace {

constexpr int kLeagueBronze = static_cast<int>(DB::KYNLeagueType::LeagueBronze);

// With no club or no team the name passed on is empty, so the result is LeagueBronze and an error
// is logged.
int clubDivision() {
    auto* club = base::port<DB::ClubPort>().team();
    auto team = club ? club->KynTeam() : nullptr;
    return CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(team ? team->current_division
                                                                  : DbString());
}

// The catalog rows unlocked at the club's division that pass `keep`, highest unlock first.
template <class Pred>
CCeo_List_SponsorsDAO::List offered(Pred keep) {
    CCeo_List_SponsorsDAO::List out;
    int division = clubDivision();
    // The unlock value is kept beside its row, so the sort doesn't convert and possibly log the
    // same names again on each comparison.
    std::vector<std::pair<int, CCeo_List_SponsorsPtr>> ranked;
    for (const auto& row : *DAO::Ceo_List_Sponsors->fill()) {
        int unlock = CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(row->unlock_at_league);
        if (unlock <= division && keep(*row)) ranked.emplace_back(unlock, row);
    }
    // A negative result puts a first, which gives descending unlock values. Equal unlocks compare
    // as 0, so their relative order is whatever ListSort leaves.
    ListSort::sort(ranked, [](const auto& a, const auto& b) {
        return a.first > b.first ? -1 : (a.first < b.first ? 1 : 0);
    });
    for (auto& entry : ranked)
        out.push_back(entry.second);
    return out;
}

// Cumulative probabilities of the types in order: c += weight / total.
CCeo_List_SponsorsDAO::ProbabilityList drawTable(
    const std::vector<CCeo_List_Sponsors_EventsPtr>& types) {
    // Weights 1, 1 and 2 give 0.25, 0.5 and 1.0. A draw then takes the first entry that reaches
    // the random number.
    CCeo_List_SponsorsDAO::ProbabilityList table;
    int total = 0;
    for (const auto& type : types)
        total += type->weight;
    // Covers an empty list as well as all-zero weights and avoids dividing by zero. The empty
    // table makes the draw return 0.
    if (total == 0) return table;
    float c = 0;
    for (const auto& type : types) {
        c += static_cast<float>(type->weight) / static_cast<float>(total);
        table.emplace_back(type->id, c);
    }
    return table;
}

// The next night of the weekly step after `date`'s day: the 8th, 15th or 22nd.
GameDate nextWeeklyRunDay(const GameDate& date) {
    // The comparison is strict, so a run on the 8th looks to the 15th and not to itself.
    for (int day : {8, 15, 22})
        if (date.day() < day) return GameDate(date.year(), date.month(), day);
    // From the 22nd on, the next run is in the following month. Starting from the 8th is sound for
    // the month step because each month has that day.
    return GameDate(date.year(), date.month(), 8).addMonths(1);
}

}  // namespace

// Matches the text against the enum's entry names exactly. The number returned serves as a rank:
// offered compares it with the club's own division.
int CCeo_List_SponsorsDAO::convertUnlockAtLeagueToInt(const DbString& league) {
    if (league.isNullOrEmpty()) {
        engine::Log::error("LEAGUE ES NULL OR HEMPTY!");
        return kLeagueBronze;
    }
    for (const auto& entry : enumEntries<DB::KYNLeagueType>())
        if (entry.name == league.str()) return static_cast<int>(entry.value);
    engine::Log::error("Unknown league name " + league.str() + ", taken as LeagueBronze");
    return kLeagueBronze;
}

CCeo_List_SponsorsDAO::List CCeo_List_SponsorsDAO::GetAvailableSponsors(bool) {
    return offered([](const CCeo_List_Sponsors&) { return true; });
}

// Takes the front of the sorted list, so the sponsor with the highest unlock wins. Among equal
// unlocks the sort order decides.
CCeo_List_SponsorsDAO::RowPtr CCeo_List_SponsorsDAO::getCandidateSponsorForObjective(
    int idObjective) {
    auto list = offered(
        [idObjective](const CCeo_List_Sponsors& s) { return s.id_objective == idObjective; });
    if (list.empty()) {
        engine::Log::error("NO HAY SPONSOR PARA EL IDOBJECTIVE " + std::to_string(idObjective));
        return nullptr;
    }
    return list.front();
}

// Both limits belong to the outer bands: 30 is BAD, 70 is GOOD, and 69.9 is still NORMAL.
SponsorRelationType CCeo_List_SponsorsDAO::getSponsorRelation(int sponsorId, int seasonNum) {
    auto state = DAO::Ceo_Sponsor_State->findFirstIf([&](const CCeo_Sponsor_State& s) {
        return s.id_sponsor == sponsorId && s.season == seasonNum;
    });
    if (!state) return SponsorRelationType::NORMAL;
    float r = state->team_relation;
    if (r <= BAD_RELATION_LIMIT) return SponsorRelationType::BAD;
    if (r >= GOOD_RELATION_LIMIT) return SponsorRelationType::GOOD;
    return SponsorRelationType::NORMAL;
}

bool CCeo_List_SponsorsDAO::checkSponsorRelation(float prevRel, const CCeo_Sponsor_State& state) {
    // Only the crossing counts. A fall from 35 to 25 sends the mail, while a further fall from 25
    // to 20 does not, so a relation that stays low isn't reported again.
    if (!(prevRel > BAD_RELATION_LIMIT && state.team_relation < BAD_RELATION_LIMIT)) return false;
    auto mailTemplate =
        DAO::Template_KYN_Mails->findFirst(&CTemplate_KYN_Mails::condition_type, "LOW_RELATION");
    if (!mailTemplate) {
        engine::Log::warning("No LOW_RELATION mail template");
        return false;
    }
    Ckyn_mail_dataDAO::generateMail(mailTemplate, -1, -1);
    return true;
}

void CCeo_List_SponsorsDAO::GenerateAllSeasonEvents() {
    for (const auto& state : DAO::Ceo_Sponsor_State->fillByactive(1))
        GenerateSeasonEvents(state);
    // Runs once after the loop, so the calendar and the single reminder are worked out from the
    // events of all the contracts together.
    GenerateWeekCalendars();
}

void CCeo_List_SponsorsDAO::GenerateSeasonEvents(const StatePtr& state) {
    auto sponsor = state ? DAO::Ceo_List_Sponsors->getByid(state->id_sponsor) : nullptr;
    if (!sponsor) {
        engine::Log::error("No sponsor in the catalog for a contract to plan");
        return;
    }
    // The main contract gets the full event count, any other the multiplied count rounded down: 7
    // events at 0.5 give 3.
    int base = state->is_main_sponsor == 1
                   ? sponsor->seasson_events
                   : static_cast<int>(std::floor(sponsor->secondary_multiplier *
                                                 static_cast<float>(sponsor->seasson_events)));
    auto start = club_season::seasonStartDate();
    auto end = club_season::seasonEndDate();
    PlanWindow window;
    // If either season date is missing the window stays all zero. FreeDays then finds no day, and
    // planEvents saves the contract's count but no events.
    if (start && end) {
        window.firstDay =
            static_cast<int>(std::floor(base::port<DB::ClockPort>().GetDateToTime(*start)));
        window.matchLow = window.eventLow = static_cast<float>(window.firstDay);
        window.high = base::port<DB::ClockPort>().GetDateToTime(*end);
    }
    planEvents(state, base, window);
}

// Always uses the secondary multiplier, whatever the contract's main flag says, and needs a
// running clock because the window starts from the current date.
void CCeo_List_SponsorsDAO::GenerateFirstSponsorSecondaryEvents(const StatePtr& state) {
    auto sponsor = state ? DAO::Ceo_List_Sponsors->getByid(state->id_sponsor) : nullptr;
    if (!sponsor || !base::port<DB::ClockPort>().running()) {
        engine::Log::error("No sponsor or clock for a secondary contract to plan");
        return;
    }
    int base = static_cast<int>(
        std::floor(sponsor->secondary_multiplier * static_cast<float>(sponsor->seasson_events)));
    auto end = club_season::seasonEndDate();
    PlanWindow window;
    // Rounds down to today and adds one: at 120.75 the first candidate day is 121, so nothing is
    // planned for the rest of today.
    window.firstDay = static_cast<int>(std::floor(base::port<DB::ClockPort>().GetDateToTime(
                          base::port<DB::ClockPort>().CurrentDate()))) +
                      1;
    window.matchLow = window.eventLow = static_cast<float>(window.firstDay);
    // Without a season end the window has no length, so no day qualifies.
    window.high = end ? base::port<DB::ClockPort>().GetDateToTime(*end) : window.matchLow;
    // The new events may fall before the next weekly run, so the calendar is filled at once.
    // Nothing needs refreshing when no planning took place.
    if (planEvents(state, base, window)) GenerateWeekCalendars();
}

bool CCeo_List_SponsorsDAO::planEvents(const StatePtr& state, int baseCount,
                                       const PlanWindow& window) {
    // Not checked for null here: both callers have already found this sponsor's row.
    auto sponsor = DAO::Ceo_List_Sponsors->getByid(state->id_sponsor);
    // The season share scales the count and the cast drops the fraction: 0.5 of 7 gives 3.
    int n = static_cast<int>(club_season::restingTimePercentage() * baseCount);
    // Saved before any day is chosen, so it holds the number aimed for, even when fewer events or
    // none are stored below.
    state->events_created = n;
    DAO::Ceo_Sponsor_State->save(state, true);

    std::vector<EventPtr> events;
    for (int i = 0; i < n; ++i) {
        auto e = std::make_shared<CCeo_Sponsor_Event>();
        e->id_sponsor = sponsor->id;
        events.push_back(e);
    }
    std::vector<CCeo_List_Sponsors_EventsPtr> types;
    // This is a copy of the catalog list, because drawn types are erased from it further down.
    types = *DAO::Ceo_List_Sponsors_Events->fill();
    auto table = drawTable(types);
    auto freeDays = FreeDays(window);
    int eventCount = static_cast<int>(events.size());
    int freeCount = static_cast<int>(freeDays.size());

    // Must come before PlanningStep, which divides by the event count.
    if (eventCount == 0 || freeCount == 0) {
        engine::Log::info("<color=yellow>***** Can not create events!!! (" +
                          std::to_string(eventCount) + "," + std::to_string(freeCount) +
                          ")</color>");
        return false;
    }
    int step = PlanningStep(freeCount, eventCount);
    size_t i = 0;
    // Takes every step-th free day. With 8 free days and 5 events the step is 2, so days 0, 2, 4
    // and 6 of the list are used and one event gets no day.
    for (int k = 0; k < freeCount; k += step) {
        // Once each event has its day, the remaining days pass without effect.
        if (i >= events.size()) continue;
        int typeId = GetRandomEventIdFromProbabilityList(table);
        auto type = DAO::Ceo_List_Sponsors_Events->getByid(typeId);
        if (!type) {
            // A draw without a catalog row costs one event and also uses up this day. The index
            // stays put because the next event has moved into its place.
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto& e = events[i];
        e->id_event = type->id;
        e->followers =
            static_cast<float>(engine::Random::Range(type->followers_min, type->followers_max));
        int hour = engine::Random::Range(type->start_hour_min, type->start_hour_max + 1);
        // The hour becomes a fraction of the day: 18:00 on day 120 is stored as 120.75.
        e->time = static_cast<float>(hour) / 24.0f + static_cast<float>(freeDays[k]);
        // A drawn type leaves the pool, so one plan holds no type twice. The comparison is between
        // pointers, so it relies on getByid returning the same row object as fill.
        for (auto it = types.begin(); it != types.end(); ++it)
            if (*it == type) {
                types.erase(it);
                break;
            }
        ++i;
        // The shares have to be rebuilt over the remaining types, otherwise the removed one could
        // still be drawn.
        table = drawTable(types);
    }
    // Events that never got a day still have no type and are left unsaved.
    for (const auto& e : events)
        if (e->id_event != 0 && e->id_sponsor != 0) DAO::Ceo_Sponsor_Event->save(e, true);
    return true;
}

std::vector<int> CCeo_List_SponsorsDAO::FreeDays(const PlanWindow& window) {
    auto matches = club_season::clubMatches(window.matchLow, window.high);
    auto planned = DAO::Ceo_Sponsor_Event->fillIf([&](const CCeo_Sponsor_Event& e) {
        // Includes events of other sponsors, so two contracts don't land on the same day.
        return window.eventLow < e.time && e.time < window.high;
    });
    std::vector<int> days;
    for (int d = window.firstDay; static_cast<float>(d) < window.high; ++d) {
        float lo = static_cast<float>(d), hi = static_cast<float>(d + 1);
        bool blocked = false;
        // A match or event at 120.75 lies between 120 and 121 and so rules out day 120.
        for (const auto& m : matches)
            if (lo < m->date && m->date < hi) blocked = true;
        for (const auto& e : planned)
            if (lo < e->time && e->time < hi) blocked = true;
        if (!blocked) days.push_back(d);
    }
    return days;
}

// Rounds 1.6 to 2, 2.5 to 2 and 3.5 to 4. The minimum of 1 matters when events outnumber days,
// since a step of 0 would keep the loop in planEvents from advancing.
int CCeo_List_SponsorsDAO::PlanningStep(int freeDays, int events) {
    float ratio = static_cast<float>(freeDays) / static_cast<float>(events);
    // The default rounding mode sends halves to the even integer.
    int nearest = static_cast<int>(std::nearbyint(ratio));
    return nearest > 1 ? nearest : 1;
}

// With a table of 0.25, 0.5 and 1.0, a draw of 0.3 returns the second id. The 0 at the end means
// that nothing was drawn.
int CCeo_List_SponsorsDAO::GetRandomEventIdFromProbabilityList(const ProbabilityList& table) {
    float r = engine::Random::Range(0.0f, 1.0f);
    for (const auto& [id, cumulative] : table)
        if (cumulative >= r) return id;
    return 0;
}

float CCeo_List_SponsorsDAO::weekCalendarLookAhead(float now) {
    GameDate date = base::port<DB::ClockPort>().GetTimeToDate(now);
    // Through the whole day of the next run, so nothing falls between two runs.
    float untilNextRun =
        base::port<DB::ClockPort>().GetDateToTime(nextWeeklyRunDay(date)) + 1.0f - now;
    // At noon on the 8th the next run is the 15th, which gives 6.5 + 1 = 7.5 days. At noon on the
    // 7th the sum is only 1.5, so the minimum of 7 applies.
    return untilNextRun > 7.0f ? untilNextRun : 7.0f;
}

void CCeo_List_SponsorsDAO::GenerateWeekCalendars() {
    auto* clock = DB::runningClock();
    if (!clock) {
        engine::Log::error("GenerateWeekCalendars needs the clock and the sponsor events");
        return;
    }
    float now = clock->GetTime();
    float limit = now + weekCalendarLookAhead(now);
    // Asks only for rows not yet in the calendar, so repeated runs don't schedule an event twice.
    for (const auto& e : DAO::Ceo_Sponsor_Event->fillBycalendar_created(0)) {
        if (!(e->time < limit)) continue;
        auto entry = std::make_shared<CalendarDate>(
            base::port<DB::ClockPort>().GetTimeToDate(e->time), CalendarDateType::CEO_SPONSOR_EVENT,
            std::to_string(e->id), 1);
        // The look-ahead reaches the next run, so a row the calendar refuses lies in the past:
        // it can never fire, and would otherwise be retried and logged on every run.
        if (!clock->CheckDateIsValid(*entry)) {
            engine::Log::warning("Sponsor event " + std::to_string(e->id) + " of sponsor " +
                                 std::to_string(e->id_sponsor) + " dated " +
                                 entry->date.toString() + " is in the past; deleted");
            DAO::Ceo_Sponsor_Event->Delete(e);
            continue;
        }
        clock->ScheduleEvent(entry);
        // From here on GetAllActiveEvents includes the row and the filter above passes it over.
        e->calendar_created = 1;
    }
    auto next = CCeo_Sponsor_EventDAO::GetNextEvent();
    // With no event ahead, the reminder entries are left as they are.
    if (!next) return;
    engine::Log::info("NEW instance Calendar EVENT Time " + formatfloat(next->time) + " Id_event " +
                      std::to_string(next->id_event) + " Id_sponsor " +
                      std::to_string(next->id_sponsor) + " Id " + std::to_string(next->id));
    // Clearing first keeps the reminder single, and it follows the next event when a nearer one
    // has been planned.
    clock->ClearAllEventsOfType(CalendarDateType::CEO_COOKIE_NEXTEVENT);
    // The subtracted sixth of a day is four hours: an event at 18:00 is announced at 14:00.
    clock->ScheduleEvent(std::make_shared<CalendarDate>(
        base::port<DB::ClockPort>().GetTimeToDate(next->time - 0.16666667f),
        CalendarDateType::CEO_COOKIE_NEXTEVENT, "-1", 1));
}

std::vector<CCeo_List_SponsorsDAO::EventPtr> CCeo_List_SponsorsDAO::GetAllActiveEvents() {
    return DAO::Ceo_Sponsor_Event->fillBycalendar_created(1);
}

void CCeo_List_SponsorsDAO::deleteAllEventsForSponsor(int sponsorId) {
    // Holds its own list of row pointers, so deleting rows from the table doesn't disturb the
    // loop.
    auto events = GetAllActiveEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if ((*it)->id_sponsor == sponsorId) DAO::Ceo_Sponsor_Event->Delete(*it);
}

void CCeo_List_SponsorsDAO::DeleteAllSponsorStatesForSponsor(const StatePtr& state) {
    if (!state) return;
    deleteAllEventsForSponsor(state->id_sponsor);
    DAO::Ceo_Sponsor_State->Delete(state);
}

void CCeo_List_SponsorsDAO::DeleteAllSponsorStates() {
    // Copies the list, because each pass deletes a row from the table it came from.
    auto states = *DAO::Ceo_Sponsor_State->fill();
    for (const auto& state : states)
        DeleteAllSponsorStatesForSponsor(state);
}

base::TSResourceEntry CCeo_List_SponsorsDAO::GetSprite(int sponsorId) {
    std::string number = std::to_string(sponsorId);
    // Sprite numbers have at least two digits: 7 becomes "07" and 12 stays "12".
    if (sponsorId <= 9) number = "0" + number;
    return {"Sponsors/Sprite_Sponsor_Pro_" + number};
}

}  // namespace DB
