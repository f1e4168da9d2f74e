#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/time/game_date.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The match calendar of one division: first match day, rounds, spacing and hour.
class CKYN_Ceo_Calendar : public DAORow<CKYN_Ceo_Calendar> {
  public:
    static constexpr const char* kTableName = "KYN_Ceo_Calendar";
    // clang-format off
#define VANTARO_COLUMNS_CKYN_Ceo_Calendar(COLUMN, KEYED) \
    COLUMN(int, id)                                      \
    COLUMN(DbString, league_type)                        \
    COLUMN(int, starting_day_delay)                      \
    COLUMN(int, match_amount)                            \
    COLUMN(int, days_between_match)                      \
    COLUMN(float, first_match_hour)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKYN_Ceo_Calendar)
};
using CKYN_Ceo_CalendarPtr = std::shared_ptr<CKYN_Ceo_Calendar>;

class CKYN_Ceo_CalendarDAO : public TableAccess<CKYN_Ceo_Calendar> {
  public:
    CKYN_Ceo_CalendarPtr getByleague_type(const std::string& _league_type) const {
        return findFirst(&CKYN_Ceo_Calendar::league_type, _league_type);
    }
};

// Weekly match days of an older competition type, or a season marker.
class CKYN_Calendar : public DAORow<CKYN_Calendar> {
  public:
    static constexpr const char* kTableName = "KYN_Calendar";
    // clang-format off
#define VANTARO_COLUMNS_CKYN_Calendar(COLUMN, KEYED) \
    COLUMN(int, id)                                  \
    COLUMN(DbString, league_type)                    \
    COLUMN(DbString, day_of_week)                    \
    COLUMN(int, week_amount)                         \
    COLUMN(int, starting_week)                       \
    COLUMN(float, first_match_hour)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CKYN_Calendar)
};
using CKYN_CalendarPtr = std::shared_ptr<CKYN_Calendar>;

class CKYN_CalendarDAO : public TableAccess<CKYN_Calendar> {
  public:
    CKYN_CalendarPtr getByleague_type(const std::string& _league_type) const {
        return findFirst(&CKYN_Calendar::league_type, _league_type);
    }
    List fillByleague_type(const std::string& _league_type) const {
        return fillWhere(&CKYN_Calendar::league_type, _league_type);
    }

    // The date of the earliest (latest) match of the club's first current league; none when
    // the club has no current league with a match.
    static std::optional<core::GameDate> GetCurrentSeasonStartDate();
    static std::optional<core::GameDate> GetCurrentSeasonEndDate();
    // (end - now) / (end - start) in days: 1 at the first match, 0 at the last, negative
    // after it; 0 without a current league or when both ends coincide.
    static double GetCurrentSeasonRestingTimePercentage();
};

}  // namespace DB
