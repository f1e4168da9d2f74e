#pragma once

#include <memory>

#include "club/ceo_types.h"
#include "data/club/staff_bonus.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One employee of the club world: employer, kind, salary, quality and bonuses.
class CCeo_Staff_State : public DAORow<CCeo_Staff_State> {
  public:
    static constexpr const char* kTableName = "Ceo_Staff_State";
    int id = 0;
    int id_staff = 0;
    int id_team = 0;
    DbString type;
    float salary = 0;
    float quality = 0;
    int staff_skill_1 = 0;
    int staff_skill_2 = 0;
    int staff_skill_3 = 0;
    int staff_skill_value_1 = 0;
    int staff_skill_value_2 = 0;
    int staff_skill_value_3 = 0;

    static const ColumnList<CCeo_Staff_State>& columns() {
        static const ColumnList<CCeo_Staff_State> list{
            {"id", &CCeo_Staff_State::id},
            {"id_staff", &CCeo_Staff_State::id_staff},
            {"id_team", &CCeo_Staff_State::id_team},
            {"type", &CCeo_Staff_State::type},
            {"salary", &CCeo_Staff_State::salary},
            {"quality", &CCeo_Staff_State::quality},
            {"staff_skill_1", &CCeo_Staff_State::staff_skill_1},
            {"staff_skill_2", &CCeo_Staff_State::staff_skill_2},
            {"staff_skill_3", &CCeo_Staff_State::staff_skill_3},
            {"staff_skill_value_1", &CCeo_Staff_State::staff_skill_value_1},
            {"staff_skill_value_2", &CCeo_Staff_State::staff_skill_value_2},
            {"staff_skill_value_3", &CCeo_Staff_State::staff_skill_value_3}};
        return list;
    }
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
    static CCeo_Staff_StatePtr GetStaffFromTeam(int idTeam, CEOStaffType type);
    // The club's amount of the bonus in percent: the bonus slot of the club's employee of the
    // bonus's kind; 0 without such an employee or slot.
    static float GetBonusAmount(CEOStaffBonus bonusType);
    // The amount of the first slot holding that bonus number, or 0.
    static float _getBonusById(const CCeo_Staff_State& staffState, int bonusId);
};

}  // namespace DB
