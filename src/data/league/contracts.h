#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A gamer's contract with a league team (team 0: a free agent).
class Ckyn_team_member : public DAORow<Ckyn_team_member> {
  public:
    static constexpr const char* kTableName = "kyn_team_member";
    // clang-format off
#define VANTARO_COLUMNS_Ckyn_team_member(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, id_gamer)                               \
    COLUMN(int, id_team)                                \
    COLUMN(DbString, role)                              \
    COLUMN(float, salary)                               \
    COLUMN(float, clausule)                             \
    COLUMN(int, years)                                  \
    COLUMN(bool, is_retired)                            \
    COLUMN(DbString, contract_role)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_Ckyn_team_member)
};
using Ckyn_team_memberPtr = std::shared_ptr<Ckyn_team_member>;

class Ckyn_team_memberDAO : public TableAccess<Ckyn_team_member> {};

}  // namespace DB
