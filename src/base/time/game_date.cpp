/*
 * Holds a game date as one signed millisecond count from 1 January 2018, 00:00, and works out
 * calendar fields on demand. The constructor turns fields into that count through daysFromCivil;
 * the getters go back through split and civilFromDays. Spans given as doubles pass through
 * roundedSpan, and GameTime maps dates to float days from a chosen start.
 */
#include "base/time/game_date.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

#include "engine/core/log.h"

namespace core {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
constexpr int64_t daysFromCivil(int64_t y, int m, int d) {
    // Years here begin in March, which puts the leap day last; January and February count to the
    // year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April gives
    // 155 / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the days in 400 years; 719468 the days from 1 March of year 0 to 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

constexpr Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the era's final
    // day: 146096 would otherwise give year 400 instead of 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February return to the following civil year, undoing the shift in daysFromCivil.
    return {y + (m <= 2), m, d};
}

constexpr int64_t kStartDays = daysFromCivil(2018, 1, 1);
static_assert(kStartDays == 17532);

// Rounds down where C++ division truncates towards zero: floorDiv(-1, 12) is -1, not 0.
constexpr int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 and milliseconds into that day.
struct Split {
    int64_t days;
    int64_t msOfDay;
};

// Flooring keeps msOfDay at zero or above before 2018 too: -1 ms is the last millisecond of 31
// December 2017.
Split split(int64_t msSinceStart) {
    int64_t dayIndex = floorDiv(msSinceStart, GameTimeSpan::kMsPerDay);
    return {kStartDays + dayIndex, msSinceStart - dayIndex * GameTimeSpan::kMsPerDay};
}

// value * scale taken to the nearest millisecond, halves away from zero.
GameTimeSpan roundedSpan(double value, double scale, const char* unit) {
    double ms = value * scale;
    constexpr double kLimit = 9.0e15;  // far beyond any game date, well inside int64
    // Must come before the cast, since converting NaN or an oversized double to int64 is
    // undefined.
    if (!std::isfinite(ms) || std::fabs(ms) > kLimit) {
        engine::Log::warning(std::string("GameDate: ignored an out-of-range amount of ") + unit);
        return {};
    }
    // The cast truncates, so half a unit is added away from zero first: 2.5 becomes 3 and -2.5
    // becomes -3.
    return GameTimeSpan::fromMilliseconds(static_cast<int64_t>(ms + (value >= 0 ? 0.5 : -0.5)));
}

}  // namespace

GameTimeSpan GameTimeSpan::fromDays(double days) {
    return roundedSpan(days, static_cast<double>(kMsPerDay), "days");
}
GameTimeSpan GameTimeSpan::fromHours(double hours) {
    return roundedSpan(hours, static_cast<double>(kMsPerHour), "hours");
}
GameTimeSpan GameTimeSpan::fromMinutes(double minutes) {
    return roundedSpan(minutes, static_cast<double>(kMsPerMinute), "minutes");
}
GameTimeSpan GameTimeSpan::fromSeconds(double seconds) {
    return roundedSpan(seconds, static_cast<double>(kMsPerSecond), "seconds");
}

// Out-of-range fields are clamped, not carried over: 30 February 2018 becomes 28 February. Year
// and month come first because the day's limit depends on them.
GameDate::GameDate(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, daysInMonth(year, month));
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    int64_t days = daysFromCivil(year, month, day) - kStartDays;
    ms_ = days * GameTimeSpan::kMsPerDay + hour * GameTimeSpan::kMsPerHour +
          minute * GameTimeSpan::kMsPerMinute + second * GameTimeSpan::kMsPerSecond + millisecond;
}

bool GameDate::isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int GameDate::daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = std::clamp(month, 1, 12);
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

GameDate GameDate::addMonths(int months) const {
    Split s = split(ms_);
    Civil c = civilFromDays(s.days);
    // Counts months from year 0, so year changes need no special case: January 2018 minus one is
    // 24215, which splits into 2017 and month 12.
    int64_t total = c.year * 12 + (c.month - 1) + months;
    int64_t year = floorDiv(total, 12);
    int month = static_cast<int>(total - year * 12) + 1;
    // 31 January 2018 plus one month gives 28 February; going back one month then gives 28
    // January, so the steps don't cancel out.
    int day = std::min(c.day, daysInMonth(static_cast<int>(year), month));
    int64_t days = daysFromCivil(year, month, day) - kStartDays;
    return fromMilliseconds(days * GameTimeSpan::kMsPerDay + s.msOfDay);
}

int GameDate::year() const {
    return static_cast<int>(civilFromDays(split(ms_).days).year);
}
int GameDate::month() const {
    return civilFromDays(split(ms_).days).month;
}
int GameDate::day() const {
    return civilFromDays(split(ms_).days).day;
}
int GameDate::hour() const {
    return static_cast<int>(split(ms_).msOfDay / GameTimeSpan::kMsPerHour);
}
int GameDate::minute() const {
    return static_cast<int>(split(ms_).msOfDay / GameTimeSpan::kMsPerMinute % 60);
}
int GameDate::second() const {
    return static_cast<int>(split(ms_).msOfDay / GameTimeSpan::kMsPerSecond % 60);
}
int GameDate::millisecond() const {
    return static_cast<int>(split(ms_).msOfDay % GameTimeSpan::kMsPerSecond);
}

DayOfWeek GameDate::dayOfWeek() const {
    // 1 January 1970 was a Thursday.
    int64_t days = split(ms_).days;
    // Day 0 gives 4 for Thursday; 1 January 2018 is day 17532, and 17536 leaves 1, Monday.
    // Flooring keeps the result within 0 to 6 before 1970.
    return static_cast<DayOfWeek>(static_cast<int>(days + 4 - floorDiv(days + 4, 7) * 7));
}

int GameDate::dayOfYear() const {
    int64_t days = split(ms_).days;
    Civil c = civilFromDays(days);
    // Counts from 1, so 1 January is day 1.
    return static_cast<int>(days - daysFromCivil(c.year, 1, 1)) + 1;
}

GameDate GameDate::date() const {
    return fromMilliseconds(ms_ - split(ms_).msOfDay);
}

GameTimeSpan GameDate::timeOfDay() const {
    return GameTimeSpan::fromMilliseconds(split(ms_).msOfDay);
}

std::string GameDate::toString() const {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", year(), month(),
                  day(), hour(), minute(), second(), millisecond());
    return buffer;
}

std::ostream& operator<<(std::ostream& os, const GameDate& date) {
    return os << date.toString();
}

}  // namespace core

namespace GameTime {

// A float loses precision as days grow: from 2048 days on, neighbouring values are about 21
// seconds apart, so a round trip through toDate can shift the time.
float fromDate(const core::GameDate& date, const core::GameDate& start) {
    return static_cast<float>((date - start).totalDays());
}

core::GameDate toDate(float time, const core::GameDate& start) {
    return start.addDays(static_cast<double>(time));
}

}  // namespace GameTime
