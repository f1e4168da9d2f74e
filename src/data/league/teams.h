#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A team of the league world, the club's own included.
class Ckyn_team_data : public DAORow<Ckyn_team_data> {
  public:
    static constexpr const char* kTableName = "kyn_team_data";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_team_data(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                        \
    COLUMN(DbString, name)                            \
    COLUMN(DbString, CEO_name)                        \
    COLUMN(DbString, conference)                      \
    COLUMN(DbString, icon)                            \
    COLUMN(bool, real_licence)                        \
    COLUMN(DbString, torso_material)                  \
    COLUMN(int, ranking_exp)                          \
    COLUMN(int, previous_ranking_exp)                 \
    COLUMN(int, ranking_increment)                    \
    COLUMN(int, games_played)                         \
    COLUMN(int, wins)                                 \
    COLUMN(int, defeats)                              \
    COLUMN(int, id_country)                           \
    COLUMN(float, calculated_avg)                     \
    COLUMN(int, favourite_tactic)                     \
    COLUMN(DbString, current_division)                \
    COLUMN(int, natural_ranking)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_team_data)
};
using Ckyn_team_dataPtr = std::shared_ptr<Ckyn_team_data>;

class Ckyn_team_dataDAO : public TableAccess<Ckyn_team_data> {};

}  // namespace DB
