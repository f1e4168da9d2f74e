/*
 * Converts save slot records to JSON text and back, and their dates between clock time points and
 * ISO 8601 text. Both write functions build on toJson and both read functions on fromJson, so a
 * single record and an entry of the list share one layout. Dates go through formatTime and
 * parseTime, which handle a time as whole seconds plus a fraction in 100 ns ticks.
 */
#include "data/store/save_game_slot_data.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/log.h"

using core::GameType;

namespace DB::SlotJson {
namespace {

using Clock = std::chrono::system_clock;
using Ticks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;  // 100 ns
constexpr int kFirstYear = 1677;
constexpr int kLastYear = 2262;
// Beyond any career's clock, in days: a larger game time is not the game's.
constexpr double kLatestGameTime = 1e6;

// An ordered_json keeps members in the order they are assigned here, while the plain json type
// would sort them by name.
nlohmann::ordered_json toJson(const SaveGameSlotData& s) {
    nlohmann::ordered_json j;
    j["visualName"] = s.visualName;
    j["filename"] = s.filename;
    // Written as null to keep its place in the record; fromJson does not read it.
    j["saveData"] = nullptr;
    j["lastModification"] = formatTime(s.lastModification);
    j["pawnName"] = s.pawnName;
    j["gameType"] = static_cast<int>(s.gameType);
    j["currentStepLiteral"] = s.currentStepLiteral;
    j["isAutoSave"] = s.isAutoSave;
    j["gameTime"] = s.gameTime;
    return j;
}

std::string stringOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<SaveGameSlotData> fromJson(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    SaveGameSlotData s;
    s.visualName = stringOf(j, "visualName");
    s.filename = stringOf(j, "filename");
    s.pawnName = stringOf(j, "pawnName");
    s.currentStepLiteral = stringOf(j, "currentStepLiteral");
    // A missing or non-integer value leaves the default, HISTORY.
    if (auto it = j.find("gameType"); it != j.end() && it->is_number_integer())
        s.gameType = static_cast<GameType>(it->get<int>());
    if (auto it = j.find("isAutoSave"); it != j.end() && it->is_boolean())
        s.isAutoSave = it->get<bool>();
    // Records written before the game's clock was kept have none.
    if (auto it = j.find("gameTime"); it != j.end() && it->is_number()) {
        // The range is checked on the double, before narrowing to float. An unknown time is
        // written as -1, fails the test and so comes back as the default -1.
        const double time = it->get<double>();
        if (std::isfinite(time) && time >= 0 && time <= kLatestGameTime)
            s.gameTime = static_cast<float>(time);
    }
    // A date that cannot be read sorts the slot last (the list is newest first).
    if (std::string date = stringOf(j, "lastModification"); !date.empty())
        s.lastModification = parseTime(date).value_or(Clock::time_point::min());
    return s;
}

}  // namespace

std::string write(const SaveGameSlotData& slot) {
    return toJson(slot).dump();
}

std::string write(const SaveSlots& slots) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [key, slot] : slots)
        j[key] = toJson(slot);
    return j.dump();
}

std::optional<SaveGameSlotData> readSlot(const std::string& text) {
    // With exceptions turned off, bad JSON yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return fromJson(j);
}

SaveSlots readSlots(const std::string& text) {
    SaveSlots slots;
    if (text.empty()) return slots;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // A discarded value is not an object either, so this one test covers both bad JSON and valid
    // JSON of another kind, such as an array.
    if (!j.is_object()) {
        engine::Log::warning("The save slot list is not a JSON object; it reads as empty");
        return slots;
    }
    for (const auto& [key, value] : j.items()) {
        if (auto slot = fromJson(value))
            slots.emplace(key, std::move(*slot));
        else
            engine::Log::warning("Save slot \"" + key + "\" is not a slot record; dropped");
    }
    return slots;
}

std::string formatTime(Clock::time_point t) {
    auto ticks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
    long long seconds = ticks / 10'000'000;
    long long fraction = ticks % 10'000'000;
    // Division truncates toward zero, so times before 1970 leave a negative fraction. One tick
    // before the epoch gives 0 seconds and -1, which becomes -1 seconds and 9999999.
    if (fraction < 0) {
        fraction += 10'000'000;
        --seconds;
    }
    std::time_t secs = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&secs, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &local);
    std::string out = buf;
    if (fraction) {
        char frac[16];
        // Padding to seven digits keeps the decimal place: 2500000 ticks print as ".2500000" and
        // are trimmed to ".25". The trimming stops before the point because the fraction is not
        // zero.
        std::snprintf(frac, sizeof frac, ".%07lld", fraction);
        std::string f = frac;
        while (f.back() == '0')
            f.pop_back();
        out += f;
    }
    long offset = local.tm_gmtoff;
    char sign = offset < 0 ? '-' : '+';
    // The sign is taken off before dividing, so -12600 seconds gives "-03:30" with no second minus
    // in the minutes.
    if (offset < 0) offset = -offset;
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", sign, offset / 3600, offset / 60 % 60);
    return out + buf;
}

std::optional<Clock::time_point> parseTime(const std::string& text) {
    static const std::regex form(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(\.(\d{1,7}))?(Z|([+-])(\d{2}):(\d{2}))?$)");
    std::smatch m;
    if (!std::regex_match(text, m, form)) return std::nullopt;
    // The clock counts nanoseconds in 64 bits: it reaches from 1677 to 2262 only.
    int year = std::stoi(m[1]);
    if (year < kFirstYear || year > kLastYear) {
        engine::Log::warning("Save slot date \"" + text + "\" is outside the years " +
                             std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) +
                             "; refused");
        return std::nullopt;
    }
    std::tm tm{};
    tm.tm_year = std::stoi(m[1]) - 1900;
    tm.tm_mon = std::stoi(m[2]) - 1;
    tm.tm_mday = std::stoi(m[3]);
    tm.tm_hour = std::stoi(m[4]);
    tm.tm_min = std::stoi(m[5]);
    tm.tm_sec = std::stoi(m[6]);
    std::time_t secs;
    // With a zone, the fields are read as UTC and the offset is then subtracted: 19:04:05+01:00
    // becomes 18:04:05 UTC. "Z" has no sign group and needs no shift.
    if (m[9].matched) {
        secs = timegm(&tm);
        if (m[10].matched) {
            long offset = std::stol(m[11]) * 3600 + std::stol(m[12]) * 60;
            secs -= m[10] == "-" ? -offset : offset;
        }
    } else {
        // Without a zone the text is local time, and -1 lets mktime work out whether daylight
        // saving applies.
        tm.tm_isdst = -1;
        secs = std::mktime(&tm);
    }
    long long fraction = 0;
    if (m[8].matched) {
        std::string f = m[8].str();
        // Zeros are added on the right because the digits are decimals: "25" becomes 2500000
        // ticks, a quarter second, not 25 ticks.
        f.resize(7, '0');
        fraction = std::stoll(f);
    }
    // The ends of the two border years still reach past the clock.
    using Seconds = std::chrono::duration<long long>;
    // Both limits stand one second inside the clock's range, so adding the fraction below cannot
    // overflow.
    constexpr long long kMaxSeconds =
        std::chrono::duration_cast<Seconds>(Clock::duration::max()).count() - 1;
    constexpr long long kMinSeconds =
        std::chrono::duration_cast<Seconds>(Clock::duration::min()).count() + 1;
    if (secs > kMaxSeconds || secs < kMinSeconds) {
        engine::Log::warning("Save slot date \"" + text +
                             "\" is beyond the clock's range; refused");
        return std::nullopt;
    }
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(secs) + Ticks(fraction)));
}

}  // namespace DB::SlotJson
