#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One scheduled calendar entry that has not been consumed yet.
class CCalendar : public DAORow<CCalendar> {
  public:
    static constexpr const char* kTableName = "Calendar";
    // clang-format off
#define VANTARO_COLUMNS_CCalendar(COLUMN, KEYED)                              \
    COLUMN(int, id)                                                           \
    COLUMN(int, type) /* the entry's calendar date type number */             \
    COLUMN(float, time) /* game time of the entry's date, in days */          \
    COLUMN(int, duration) /* hours */                                         \
    COLUMN(DbString, extraId) /* what the entry concerns, "-1" for nothing */
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCalendar)
};
using CCalendarPtr = std::shared_ptr<CCalendar>;

class CCalendarDAO : public TableAccess<CCalendar> {};

}  // namespace DB
