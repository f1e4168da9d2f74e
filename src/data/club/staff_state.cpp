/*
 * Finds a team's employee of a given kind and reads how much a staff bonus is worth to the
 * player's club. The bonus's enum name picks the kind, its enum value picks the number searched
 * for in that employee's three skill slots, and the matching slot's value is the result.
 */
#include "data/club/staff_state.h"

#include <string_view>

#include "data/hub/dao.h"
#include "data/ports/club_port.h"

using club::CEOStaffType;

namespace DB {

CCeo_Staff_StatePtr CCeo_Staff_StateDAO::GetStaffFromTeam(int idTeam, CEOStaffType type) {
    List rows = DAO::Ceo_Staff_State->fillByid_team(idTeam);
    std::string_view name = enumNameView(type);
    for (const auto& row : rows)
        if (row->type == name) return row;
    return nullptr;
}

float CCeo_Staff_StateDAO::_getBonusById(const CCeo_Staff_State& staffState, int bonusId) {
    if (staffState.staff_skill_1 == bonusId)
        return static_cast<float>(staffState.staff_skill_value_1);
    if (staffState.staff_skill_2 == bonusId)
        return static_cast<float>(staffState.staff_skill_value_2);
    if (staffState.staff_skill_3 == bonusId)
        return static_cast<float>(staffState.staff_skill_value_3);
    return 0;
}

float CCeo_Staff_StateDAO::GetBonusAmount(DB::CEOStaffBonus bonusType) {
    DB::ClubTeam* team = base::port<DB::ClubPort>().team();
    if (!team) return 0;
    std::string_view name = enumNameView(bonusType);
    CEOStaffType kind;
    int first;
    // Relies on the first letter of the enumerator's name and on each kind's values being
    // consecutive from first, so renaming or reordering the enum changes the result.
    switch (name.empty() ? '?' : name.front()) {
        case 'C':
            kind = CEOStaffType::Coach, first = 0;
            break;
        case 'S':
            kind = CEOStaffType::Shrink, first = 6;
            break;
        case 'M':
            kind = CEOStaffType::Marketing, first = 12;
            break;
        default:
            return 0;
    }
    auto employee = GetStaffFromTeam(team->TeamId(), kind);
    if (!employee) return 0;
    // Turns the enum value into the number within its kind, counted from 1: S3_Chemisty_Speed is
    // 8, and 8 - 6 + 1 = 3.
    return _getBonusById(*employee, static_cast<int>(bonusType) - first + 1);
}

}  // namespace DB
