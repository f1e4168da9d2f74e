// Match dates: the division calendars from today, and the weekly calendars of the older
// competition formats that the friendly-match day search still asks for.

#include <algorithm>
#include <cmath>

#include "base/util/extensions.h"
#include "core/time/schedule_manager.h"
#include "data/club/balance.h"
#include "data/hub/dao.h"
#include "data/league/calendars.h"
#include "data/league/league_context.h"
#include "engine/core/log.h"
#include "league/kyn_tournament_generator.h"

namespace league {

using core::DayOfWeek;
using core::Extensions;
using core::GameDate;
using core::ScheduleManager;

namespace {

using DB::DAO;
using L = DB::KYNLeagueType;

// Compares the underlying enum values, so the divisions must stay in one unbroken run from
// LeagueBronze to LeagueChallenger. A type declared between them would be treated as a division.
bool isDivision(DB::KYNLeagueType type) {
    int value = static_cast<int>(type);
    return value >= static_cast<int>(L::LeagueBronze) &&
           value <= static_cast<int>(L::LeagueChallenger);
}

GameDate currentDate() {
    ScheduleManager* clock = ScheduleManager::Instance.get();
    return clock ? clock->CurrentDate() : ScheduleManager::startDate;
}

}  // namespace

// Divisions take their dates from KYN_Ceo_Calendar through getCeoMatchDates; other types expand
// the weekly rows of KYN_Calendar. Dates are in days, with the hour as a fraction.
std::vector<float> KYNTournamentGenerator::getMatchDates(DB::KYNLeagueType type, int edition) {
    GameDate today = getStartingDateForLeague(edition);
    std::vector<float> dates;
    if (isDivision(type)) {
        dates = getCeoMatchDates(type, edition);
    } else {
        int separation = DAO::KYN_Balance->gb_kyn_match_separation_hours.value();
        // Hours become fractions of a day: a separation of 2 hours gives m = 0.083 and o = 0.167,
        // so a first match at 18:00 is followed by others at 20:00 and 22:00.
        float m = static_cast<float>(separation) / 24.0f;
        float o = static_cast<float>(2 * separation) / 24.0f;
        for (const auto& row : DAO::KYN_Calendar->fillByleague_type(enumName(type))) {
            GameDate first = getStartingMatchForCalendar(*row, today);
            const std::string& day = row->day_of_week.str();
            for (int week = 0; week < row->week_amount; ++week) {
                float t = ScheduleManager::GetDateToTime(first.addDays(7.0 * week));
                dates.push_back(t);
                // The extra dates must agree with getMatchAmountInDay, which gives the count for
                // the same type and day. HalvrenLeague on a Friday gets t, t + m and t + o here
                // and 3 there.
                switch (type) {
                    case L::ProLeagueFinalLeague:
                    case L::HalvrenPlayoff:
                    case L::OstrelFinalPlayoff:
                    case L::QuenthFinalPlayoff:
                        dates.push_back(t + m);
                        dates.push_back(t + o);
                        break;
                    case L::ProLeagueFinalPlayoff:
                        if (day == "Saturday") dates.push_back(t + m);
                        break;
                    case L::HalvrenLeague:
                    case L::OstrelLeague:
                        if (day == "Friday") {
                            dates.push_back(t + m);
                            dates.push_back(t + o);
                        } else if (day == "Saturday") {
                            dates.push_back(t + m);
                        }
                        break;
                    case L::OstrelQualifiers:
                    case L::QuenthQualifiers:
                        if (day == "Wednesday") dates.push_back(t + m);
                        break;
                    case L::QuenthLeague:
                        if (day == "Friday") dates.push_back(t + m);
                        break;
                    default:
                        break;
                }
            }
        }
    }
    // Rows are expanded one after the other, so the later weeks of one row can fall after the
    // first week of the next; sorting restores the order in time.
    std::sort(dates.begin(), dates.end());
    return dates;
}

// Spaces the matches evenly from one first date. A type without a calendar row is logged and gets
// an empty list.
std::vector<float> KYNTournamentGenerator::getCeoMatchDates(DB::KYNLeagueType type, int) {
    std::vector<float> dates;
    auto row = DAO::KYN_Ceo_Calendar->getByleague_type(enumName(type));
    if (!row) {
        engine::Log::error("No KYN_Ceo_Calendar row for " + enumName(type) + ": no match dates");
        return dates;
    }
    // The floor drops the time of day, so the hour is counted from midnight. With now at 10.6, a
    // delay of 2 and a first hour of 18, the first match is at 12.75; with 7 days between, the
    // next is at 19.75.
    float base = std::floor(DB::league_context::now());
    base += static_cast<float>(row->starting_day_delay);
    base += row->first_match_hour / 24.0f;
    for (int i = 0; i < row->match_amount; ++i)
        dates.push_back(base + static_cast<float>(i * row->days_between_match));
    return dates;
}

// Finds the row's first match in the week that begins on the Monday after the starting day, then
// moves it on by starting_week weeks. From a Wednesday, a Friday row with starting_week 1 lands 5
// + 4 + 7 = 16 days later.
GameDate KYNTournamentGenerator::getStartingMatchForCalendar(const DB::CKYN_Calendar& row,
                                                             const GameDate& startingDay) {
    // A start on a Monday moves to the Monday a week later, so the starting day's own week is
    // never used.
    GameDate monday = startingDay.dayOfWeek() == DayOfWeek::Monday
                          ? startingDay.addDays(7)
                          : Extensions::GetNextWeekday(startingDay, DayOfWeek::Monday);
    auto weekday = parseEnum<DayOfWeek>(row.day_of_week.str());
    if (!weekday) {
        engine::Log::warning("KYN_Calendar row " + std::to_string(row.id) +
                             " names no week day: \"" + row.day_of_week.str() +
                             "\"; Monday is used");
        weekday = DayOfWeek::Monday;
    }
    GameDate day = Extensions::GetNextWeekday(monday, *weekday);
    float t = ScheduleManager::GetDateToTime(day) + row.first_match_hour / 24.0f + 0.0001f;
    return ScheduleManager::GetTimeToDate(t).addDays(7.0 * row.starting_week);
}

// The edition plays no part: the current day without its time is the start for every edition.
GameDate KYNTournamentGenerator::getStartingDateForLeague(int) {
    return currentDate().date();
}

GameDate KYNTournamentGenerator::getStartingDateForLeague_OLD(int edition) {
    GameDate now = currentDate();
    int year = now.year();
    // Editions run through the quarters in fours: 6 % 4 = 2 gives 8 April and 8 % 4 = 0 gives 8
    // October. Edition 1 is handled apart because it stays in the current year, while edition 5
    // asked for in July or later starts next January.
    int r = edition % 4;
    if (edition == 1) return GameDate(year, 1, 1);
    if (r == 2) return GameDate(year, 4, 8);
    if (r == 3) return GameDate(year, 7, 8);
    if (r == 0) return GameDate(year, 10, 8);
    return GameDate(now.month() >= 7 ? year + 1 : year, 1, 1);
}

// Counts from the edition's quarter date, whereas getMatchDates counts from today, so the two can
// differ for one type. A type without calendar rows gives nullopt.
std::optional<GameDate> KYNTournamentGenerator::getStartingDayForLeagueType(DB::KYNLeagueType type,
                                                                            int edition) {
    auto rows = DAO::KYN_Calendar->fillByleague_type(enumName(type));
    if (rows.empty()) return std::nullopt;
    // The row with the lowest id decides, whatever order the table returns and even if another row
    // has an earlier date.
    auto first = *std::min_element(rows.begin(), rows.end(),
                                   [](const auto& a, const auto& b) { return a->id < b->id; });
    return getStartingMatchForCalendar(*first, getStartingDateForLeague_OLD(edition));
}

// Answers by type alone. A type that is not listed counts as multi-match, so a new single-match
// type has to be added here.
bool KYNTournamentGenerator::isMultiMatchType(DB::KYNLeagueType type) {
    switch (type) {
        case L::ProLeague1stDivision:
        case L::ProLeague2ndDivision:
        case L::CorvelCup:
        case L::HalvrenGroup:
            return false;
        default:
            return true;
    }
}

// Counts the first match too, so 1 means that getMatchDates adds no extra date on that day.
int KYNTournamentGenerator::getMatchAmountInDay(DB::KYNLeagueType type, DayOfWeek day) {
    switch (type) {
        case L::ProLeagueFinalLeague:
        case L::HalvrenPlayoff:
        case L::OstrelFinalPlayoff:
        case L::QuenthFinalPlayoff:
            return 3;
        case L::HalvrenLeague:
        case L::OstrelLeague:
            return day == DayOfWeek::Friday ? 3 : day == DayOfWeek::Saturday ? 2 : 1;
        case L::ProLeagueFinalPlayoff:
            return day == DayOfWeek::Saturday ? 2 : 1;
        case L::OstrelQualifiers:
        case L::QuenthQualifiers:
            return day == DayOfWeek::Wednesday ? 2 : 1;
        case L::QuenthLeague:
            return day == DayOfWeek::Friday ? 2 : 1;
        default:
            return 1;
    }
}

}  // namespace league
