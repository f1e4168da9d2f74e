#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/time/game_date.h"

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The match calendar of one division: first match day, rounds, spacing and hour.
class CKYN_Ceo_Calendar : public DAORow<CKYN_Ceo_Calendar> {
  public:
    static constexpr const char* kTableName = "KYN_Ceo_Calendar";
    int id = 0;
    DbString league_type;
    int starting_day_delay = 0;
    int match_amount = 0;
    int days_between_match = 0;
    float first_match_hour = 0;

    static const ColumnList<CKYN_Ceo_Calendar>& columns() {
        static const ColumnList<CKYN_Ceo_Calendar> list{
            {"id", &CKYN_Ceo_Calendar::id},
            {"league_type", &CKYN_Ceo_Calendar::league_type},
            {"starting_day_delay", &CKYN_Ceo_Calendar::starting_day_delay},
            {"match_amount", &CKYN_Ceo_Calendar::match_amount},
            {"days_between_match", &CKYN_Ceo_Calendar::days_between_match},
            {"first_match_hour", &CKYN_Ceo_Calendar::first_match_hour}};
        return list;
    }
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
    int id = 0;
    DbString league_type;
    DbString day_of_week;
    int week_amount = 0;
    int starting_week = 0;
    float first_match_hour = 0;

    static const ColumnList<CKYN_Calendar>& columns() {
        static const ColumnList<CKYN_Calendar> list{
            {"id", &CKYN_Calendar::id},
            {"league_type", &CKYN_Calendar::league_type},
            {"day_of_week", &CKYN_Calendar::day_of_week},
            {"week_amount", &CKYN_Calendar::week_amount},
            {"starting_week", &CKYN_Calendar::starting_week},
            {"first_match_hour", &CKYN_Calendar::first_match_hour}};
        return list;
    }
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
    static std::optional<GameDate> GetCurrentSeasonStartDate();
    static std::optional<GameDate> GetCurrentSeasonEndDate();
    // (end - now) / (end - start) in days: 1 at the first match, 0 at the last, negative
    // after it; 0 without a current league or when both ends coincide.
    static double GetCurrentSeasonRestingTimePercentage();
};

}  // namespace DB
