#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One scheduled calendar entry that has not been consumed yet.
class CCalendar : public DAORow<CCalendar> {
  public:
    static constexpr const char* kTableName = "Calendar";
    int id = 0;
    int type = 0;      // the entry's calendar date type number
    float time = 0;    // game time of the entry's date, in days
    int duration = 0;  // hours
    DbString extraId;  // what the entry concerns, "-1" for nothing

    static const ColumnList<CCalendar>& columns() {
        static const ColumnList<CCalendar> list{{"id", &CCalendar::id},
                                                {"type", &CCalendar::type},
                                                {"time", &CCalendar::time},
                                                {"duration", &CCalendar::duration},
                                                {"extraId", &CCalendar::extraId}};
        return list;
    }
};
using CCalendarPtr = std::shared_ptr<CCalendar>;

class CCalendarDAO : public TableAccess<CCalendar> {};

}  // namespace DB
