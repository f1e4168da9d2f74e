#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The followers change shown by the weekly summary (a single row).
class CCeo_Weekly_Summary_State : public DAORow<CCeo_Weekly_Summary_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Weekly_Summary_State";
    int id = 0;
    int fame_difference = 0;

    static const ColumnList<CCeo_Weekly_Summary_State>& columns() {
        static const ColumnList<CCeo_Weekly_Summary_State> list{
            {"id", &CCeo_Weekly_Summary_State::id},
            {"fame_difference", &CCeo_Weekly_Summary_State::fame_difference}};
        return list;
    }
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
