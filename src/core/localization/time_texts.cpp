// Durations, countdowns, dates and hours in texts. Their words and date layouts come from the
// language table, so each language orders a date its own way. In these texts every month starts
// on a Monday (days 1, 8, 15, 22 and 29 are Mondays), whatever the calendar says.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/localization/locale_manager.h"

namespace core {

namespace {

struct DurationParts {
    int64_t days = 0;
    int hours = 0;
    int minutes = 0;
};

// Cuts a float to a whole number, held at 9.0e18, just inside the int64_t range; converting a
// larger float, or infinity, would be undefined behaviour.
int64_t toWhole(float value) {
    if (!(value > 0)) return 0;  // negative parts (and NaN) count as 0
    constexpr float kLimit = 9.0e18f;
    return static_cast<int64_t>(std::min(value, kLimit));
}

// Whole days, hours of the day and minutes of the hour of a duration in days (32-bit floats).
DurationParts durationParts(float time) {
    float inHours = time * 24.0f;
    float hours = std::fmod(std::floor(inHours), 24.0f);
    // inHours - hours still holds the whole days as multiples of 24 hours, which the outer fmod
    // removes. For 1.53125 days: 36.75 hours, hours 12, then 24.75 * 60 = 1485 minutes, and 1485
    // mod 60 = 45.
    float minutes = std::fmod(std::floor((inHours - hours) * 60.0f), 60.0f);
    DurationParts parts;
    parts.days = toWhole(std::floor(time));
    parts.hours = static_cast<int>(toWhole(hours));
    parts.minutes = static_cast<int>(toWhole(minutes));
    return parts;
}

std::string twoDigits(int64_t value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

// The English day name is the text key, so the result is what the loaded language gives for, say,
// "Monday".
std::string weekDayName(int dayOfMonth) {
    return LocaleManager::getLiteral(LocaleManager::convertNumberToOurDayweek(dayOfMonth));
}

// Months count from 1, the array from 0; the clamp keeps the index in bounds, so 0 reads as
// January and 13 as December.
std::string monthName(int month) {
    return LocaleManager::getLiteral(LocaleManager::months[std::clamp(month, 1, 12) - 1]);
}

// Number of times the character at `at` repeats (at most `max`).
size_t runLength(std::string_view text, size_t at, size_t max) {
    // The character at `at` is counted without a look, so `at` must lie inside the text. A run
    // beyond `max` is left for the next round: "MMMMM" gives the month name, then the month
    // number.
    size_t n = 1;
    while (at + n < text.size() && text[at + n] == text[at] && n < max)
        ++n;
    return n;
}

std::string applyPattern(const GameDate& date, std::string_view pattern) {
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        char c = pattern[at];
        if (c == '\'') {
            size_t end = pattern.find('\'', at + 1);
            // An unclosed quote takes the rest of the pattern as literal text; `at` then lands one
            // past the end, and the loop stops.
            if (end == std::string_view::npos) end = pattern.size();
            out.append(pattern.substr(at + 1, end - at - 1));
            at = end + 1;
            continue;
        }
        size_t n = 1;
        switch (c) {
            case 'y':
                n = runLength(pattern, at, 4);
                // One to three y give the last two digits: 2031 becomes "31", 2005 becomes "05".
                out += n >= 4 ? std::to_string(date.year()) : twoDigits(date.year() % 100);
                break;
            case 'M':
                n = runLength(pattern, at, 4);
                out += n >= 3   ? monthName(date.month())
                       : n == 2 ? twoDigits(date.month())
                                : std::to_string(date.month());
                break;
            case 'd':
                n = runLength(pattern, at, 4);
                out += n >= 3   ? weekDayName(date.day())
                       : n == 2 ? twoDigits(date.day())
                                : std::to_string(date.day());
                break;
            case 'H':
                n = runLength(pattern, at, 2);
                out += n == 2 ? twoDigits(date.hour()) : std::to_string(date.hour());
                break;
            case 'm':
                n = runLength(pattern, at, 2);
                out += n == 2 ? twoDigits(date.minute()) : std::to_string(date.minute());
                break;
            // Multi-byte UTF-8 characters pass through byte by byte, since none of their bytes
            // equals an ASCII pattern letter.
            default:
                out += c;
        }
        at += n;
    }
    return out;
}

}  // namespace

std::string LocaleManager::formatTimeLeft(float time, bool formatShort) {
    if (!(time > 0)) return {};
    DurationParts parts = durationParts(time);
    // The largest non-zero unit wins and smaller ones are dropped: 1.53125 days shows 1 day,
    // without its 12 hours. Less than a minute shows 0 minutes.
    if (parts.days > 0)
        return std::to_string(parts.days) + " " +
               getLiteral(formatShort ? "_time_dia_short" : "_ui_common_days") + " ";
    if (parts.hours > 0)
        return std::to_string(parts.hours) + " " +
               getLiteral(formatShort ? "_time_hours_short" : "_ui_common_hours") + " ";
    return std::to_string(parts.minutes) + " " +
           getLiteral(formatShort ? "_time_minut_short" : "_ui_common_minutes") + " ";
}

std::string LocaleManager::formatTimeLeftCountdown(float time, bool useHours) {
    if (time < 0) time = 0;
    // NaN gets past the test above, but toWhole turns each of its parts into 0. With useHours,
    // 1.53125 days ends in "12:45" after the day count.
    DurationParts parts = durationParts(time);
    std::string out;
    if (parts.days > 0)
        out += std::to_string(parts.days) + " " + getLiteral("_time_dia_short") + " ";
    if (useHours) out += twoDigits(parts.hours) + ":";
    out += twoDigits(parts.minutes);
    return out;
}

std::string LocaleManager::FormatTimeLeftCountdownSeconds(float seconds) {
    if (!(seconds > 0)) seconds = 0;
    int64_t whole = toWhole(std::trunc(seconds));
    // Seconds within the current hour, for the minutes field; `whole` still carries the hours.
    // 3725 seconds leave 125 here and come out as "1:02:05".
    int64_t rest = toWhole(std::trunc(std::fmod(seconds, 3600.0f)));
    std::string out;
    if (whole >= 3600) out += std::to_string(whole / 3600) + ":";
    if (rest < 600) out += "0";
    out += std::to_string(rest / 60) + ":";
    out += twoDigits(whole % 60);
    return out;
}

std::string LocaleManager::convertNumberToOurDayweek(int day) {
    static constexpr const char* kNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
    // Multiples of 7 fall on Sunday, day 1 on Monday. C++ `%` keeps the sign, so 7 is added before
    // the second one: -1 becomes 6, Saturday, instead of an index below the array.
    return kNames[((day % 7) + 7) % 7];
}

std::string LocaleManager::formatDateShort(const GameDate& date) {
    return getLiteral("ui_date_short_format", {{"week_day", weekDayName(date.day())},
                                               {"month_day", std::to_string(date.day())},
                                               {"month_num", std::to_string(date.month())}});
}

std::string LocaleManager::formatDateLong(const GameDate& date) {
    return getLiteral("ui_date_long_format", {{"week_day", weekDayName(date.day())},
                                              {"month_day", std::to_string(date.day())},
                                              {"month", monthName(date.month())}});
}

std::string LocaleManager::formatDateLongWithHour(const GameDate& date) {
    return getLiteral("ui_date_long_with_hour_format", {{"week_day", weekDayName(date.day())},
                                                        {"month_day", std::to_string(date.day())},
                                                        {"month", monthName(date.month())},
                                                        {"hour", twoDigits(date.hour())},
                                                        {"minutes", twoDigits(date.minute())}});
}

std::string LocaleManager::formatHour(const GameDate& date) {
    return twoDigits(date.hour()) + ":" + twoDigits(date.minute());
}

std::string LocaleManager::formatDate(float current_date, std::string_view format) {
    // The part of a day is cut off, so 3.75 counts as 3 days after the start date; infinity and
    // NaN count as 0 days.
    double days = std::isfinite(current_date) ? std::trunc(static_cast<double>(current_date)) : 0;
    GameDate date = GameDate::startDate().addDays(days);
    // Tested before the pattern is read, since applyPattern would take the leading "d" of
    // "default" as a day number.
    if (format == "default") return monthName(date.month()) + " " + weekDayName(date.day());
    return applyPattern(date, format);
}

}  // namespace core
