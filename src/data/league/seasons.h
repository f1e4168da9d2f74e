#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The time frame of one season, in game days.
class Ckyn_season_data : public DAORow<Ckyn_season_data> {
  public:
    static constexpr const char* kTableName = "kyn_season_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_season_data(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, edition)                                \
    COLUMN(float, start_date)                           \
    COLUMN(float, end_date)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_season_data)
};
using Ckyn_season_dataPtr = std::shared_ptr<Ckyn_season_data>;

class Ckyn_season_dataDAO : public TableAccess<Ckyn_season_data> {};

// The time frame of one pre-season and its window days, in game days.
class Ckyn_pre_season_data : public DAORow<Ckyn_pre_season_data> {
  public:
    static constexpr const char* kTableName = "kyn_pre_season_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_pre_season_data(COLUMN, KEYED) \
    COLUMN(int, id)                                         \
    COLUMN(int, edition)                                    \
    COLUMN(float, start_date)                               \
    COLUMN(float, end_date)                                 \
    COLUMN(float, change_house_start)                       \
    COLUMN(float, fichajes_start)                           \
    COLUMN(float, fichajes_end)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_pre_season_data)
};
using Ckyn_pre_season_dataPtr = std::shared_ptr<Ckyn_pre_season_data>;

class Ckyn_pre_season_dataDAO : public TableAccess<Ckyn_pre_season_data> {};

}  // namespace DB
