#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/assets/ts_resources.h"
#include "data/catalogs/gamer_data.h"
#include "data/catalogs/negotiation_types.h"

#include "data/store/column_index.h"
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

// Contracts by team are indexed, so a team's roster costs what the team holds, not what the
// history of contracts does. A contract's team changes only through setTeam().
class Ckyn_team_memberDAO : public TableAccess<Ckyn_team_member> {
  public:
    // The first contract, in table order, of that gamer; none without one.
    Ckyn_team_memberPtr getByid_gamer(int _id_gamer) const {
        return findFirst(&Ckyn_team_member::id_gamer, _id_gamer);
    }
    // The contracts of that team (0: the free agents), in table order.
    List fillByid_team(int _id_team) const { return byTeam_.rowsWith(_id_team); }
    // Moves a contract to a team (0: free) and, when the table holds it, files it there.
    void setTeam(const Ckyn_team_memberPtr& contract, int teamId);
    List fillByis_retired(bool _is_retired) const {
        return fillWhere(&Ckyn_team_member::is_retired, _is_retired);
    }

    // Role to icon (bench, starter, captain), built on the first read and kept.
    static const std::map<TeamRoleType, base::TSResourceEntry>& RoleTypeIcons();
    // The localised name of a role; any value but captain and starter reads as the bench.
    static std::string getRoleTypeName(TeamRoleType role);
    // The tier of a gamer by his skill average with penalties against the balance bounds.
    static CEOGamerTier getGamerTier(const CGamer_Data_Ceo& gamer);

  private:
    IntColumnIndex<Ckyn_team_member> byTeam_{*this, &Ckyn_team_member::id_team};
};

}  // namespace DB
