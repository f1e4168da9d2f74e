#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "base/util/enum_util.h"

namespace core {

// Week days as the platform numbers them.
VANTARO_ENUM(DayOfWeek, int, Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

// A length of time with millisecond resolution (the difference of two dates).
class GameTimeSpan {
  public:
    static constexpr int64_t kMsPerSecond = 1000;
    static constexpr int64_t kMsPerMinute = 60 * kMsPerSecond;
    static constexpr int64_t kMsPerHour = 60 * kMsPerMinute;
    static constexpr int64_t kMsPerDay = 24 * kMsPerHour;

    constexpr GameTimeSpan() = default;
    static constexpr GameTimeSpan fromMilliseconds(int64_t ms) { return GameTimeSpan(ms); }
    // The amount taken to the nearest millisecond (halves away from zero).
    static GameTimeSpan fromDays(double days);
    static GameTimeSpan fromHours(double hours);
    static GameTimeSpan fromMinutes(double minutes);
    static GameTimeSpan fromSeconds(double seconds);

    constexpr int64_t totalMilliseconds() const { return ms_; }
    constexpr double totalDays() const { return static_cast<double>(ms_) / kMsPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ms_) / kMsPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ms_) / kMsPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ms_) / kMsPerSecond; }

    // Whole components, truncated toward zero (negative for a negative span).
    constexpr int days() const { return static_cast<int>(ms_ / kMsPerDay); }
    constexpr int hours() const { return static_cast<int>(ms_ / kMsPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ms_ / kMsPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ms_ / kMsPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ms_ % kMsPerSecond); }

    constexpr GameTimeSpan operator+(GameTimeSpan o) const { return GameTimeSpan(ms_ + o.ms_); }
    constexpr GameTimeSpan operator-(GameTimeSpan o) const { return GameTimeSpan(ms_ - o.ms_); }
    constexpr GameTimeSpan operator-() const { return GameTimeSpan(-ms_); }
    constexpr auto operator<=>(const GameTimeSpan&) const = default;

  private:
    constexpr explicit GameTimeSpan(int64_t ms) : ms_(ms) {}
    int64_t ms_ = 0;
};

// A date and time of day on the Gregorian calendar, without time zone, to the millisecond.
// Default-constructed it is the game's start date, 1 January 2018, 00:00.
class GameDate {
  public:
    constexpr GameDate() = default;
    // Out-of-range parts are clamped into range (month 1-12, day to the month's length, ...).
    GameDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    // 1 January 2018, 00:00:00: the day game time counts from.
    static constexpr GameDate startDate() { return GameDate(); }
    // Milliseconds since the start date (negative before it).
    static constexpr GameDate fromMilliseconds(int64_t msSinceStart) {
        GameDate d;
        d.ms_ = msSinceStart;
        return d;
    }
    constexpr int64_t millisecondsSinceStart() const { return ms_; }

    // The amount is turned into milliseconds and taken to the nearest one.
    GameDate addDays(double days) const { return *this + GameTimeSpan::fromDays(days); }
    GameDate addHours(double hours) const { return *this + GameTimeSpan::fromHours(hours); }
    GameDate addMinutes(double minutes) const { return *this + GameTimeSpan::fromMinutes(minutes); }
    GameDate addSeconds(double seconds) const { return *this + GameTimeSpan::fromSeconds(seconds); }
    GameDate addMilliseconds(int64_t ms) const { return fromMilliseconds(ms_ + ms); }
    // Calendar months and years; the day is held to the length of the resulting month
    // (31 January + 1 month = 28 or 29 February); the time of day stays.
    GameDate addMonths(int months) const;
    GameDate addYears(int years) const { return addMonths(years * 12); }

    int year() const;
    int month() const;  // 1-12
    int day() const;    // 1-31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;  // 1-366
    // Midnight of the same day.
    GameDate date() const;
    GameTimeSpan timeOfDay() const;

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

    constexpr GameTimeSpan operator-(const GameDate& o) const {
        return GameTimeSpan::fromMilliseconds(ms_ - o.ms_);
    }
    constexpr GameDate operator+(GameTimeSpan span) const {
        return fromMilliseconds(ms_ + span.totalMilliseconds());
    }
    constexpr GameDate operator-(GameTimeSpan span) const {
        return fromMilliseconds(ms_ - span.totalMilliseconds());
    }
    constexpr auto operator<=>(const GameDate&) const = default;

    // "yyyy-MM-dd HH:mm:ss.fff", for logs and test output.
    std::string toString() const;

  private:
    int64_t ms_ = 0;  // since 1 January 2018, 00:00
};

// Game time: a 32-bit float count of days since a start date (the clock's, which is the game's
// start date in every mode). Computed in double precision, then stored as float.

}  // namespace core
namespace GameTime {
float fromDate(const core::GameDate& date,
               const core::GameDate& start = core::GameDate::startDate());
// The start plus that many days, to the nearest millisecond.
core::GameDate toDate(float time, const core::GameDate& start = core::GameDate::startDate());
}  // namespace GameTime

namespace core {

// For test output.
std::ostream& operator<<(std::ostream& os, const GameDate& date);

}  // namespace core
