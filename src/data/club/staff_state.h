#pragma once

#include <memory>

#include "base/club/ceo_types.h"
#include "data/club/staff_bonus.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One employee of the club world: employer, kind, salary, quality and bonuses.
class CCeo_Staff_State : public DAORow<CCeo_Staff_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Staff_State";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Staff_State(COLUMN, KEYED) \
    COLUMN(int, id)                                     \
    COLUMN(int, id_staff)                               \
    COLUMN(int, id_team)                                \
    COLUMN(DbString, type)                              \
    COLUMN(float, salary)                               \
    COLUMN(float, quality)                              \
    COLUMN(int, staff_skill_1)                          \
    COLUMN(int, staff_skill_2)                          \
    COLUMN(int, staff_skill_3)                          \
    COLUMN(int, staff_skill_value_1)                    \
    COLUMN(int, staff_skill_value_2)                    \
    COLUMN(int, staff_skill_value_3)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Staff_State)
};
using CCeo_Staff_StatePtr = std::shared_ptr<CCeo_Staff_State>;

class CCeo_Staff_StateDAO : public TableAccess<CCeo_Staff_State> {
  public:
    // A new list of the team's employees (0: the free staff), in table order.
    List fillByid_team(int id_team) const { return fillWhere(&CCeo_Staff_State::id_team, id_team); }
    // The first row of that character, or none.
    CCeo_Staff_StatePtr getByid_staff(int id_staff) const {
        return findFirst(&CCeo_Staff_State::id_staff, id_staff);
    }

    // The team's first employee whose type is exactly the kind's name, or none.
    static CCeo_Staff_StatePtr GetStaffFromTeam(int idTeam, club::CEOStaffType type);
    // The club's amount of the bonus in percent: the bonus slot of the club's employee of the
    // bonus's kind; 0 without such an employee or slot.
    static float GetBonusAmount(DB::CEOStaffBonus bonusType);
    // The amount of the first slot holding that bonus number, or 0.
    static float _getBonusById(const CCeo_Staff_State& staffState, int bonusId);
};

}  // namespace DB
