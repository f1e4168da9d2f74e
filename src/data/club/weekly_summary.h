#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The followers change shown by the weekly summary (a single row).
class CCeo_Weekly_Summary_State : public DAORow<CCeo_Weekly_Summary_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Weekly_Summary_State";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Weekly_Summary_State(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, fame_difference)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Weekly_Summary_State)
};
using CCeo_Weekly_Summary_StatePtr = std::shared_ptr<CCeo_Weekly_Summary_State>;

class CCeo_Weekly_Summary_StateDAO : public TableAccess<CCeo_Weekly_Summary_State> {
  public:
    // The table's single row (the first in map order), or none.
    CCeo_Weekly_Summary_StatePtr GetSummary() {
        auto rows = fill();
        return rows->empty() ? nullptr : rows->front();
    }
};

}  // namespace DB
