#pragma once

#include <memory>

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

class CKYN_Ceo_CalendarDAO : public TableAccess<CKYN_Ceo_Calendar> {};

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

class CKYN_CalendarDAO : public TableAccess<CKYN_Calendar> {};

}  // namespace DB
