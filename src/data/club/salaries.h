#pragma once

#include <memory>
#include <string_view>

#include "club/ceo_types.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One gamer level band with its salary and release-clause ranges.
class CCeo_List_Player_Salaries : public DAORow<CCeo_List_Player_Salaries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Player_Salaries";
    int id = 0;
    int min_level = 0;
    int max_level = 0;
    int min_salary = 0;
    int max_salary = 0;
    int min_clausula = 0;
    int max_clausula = 0;

    static const ColumnList<CCeo_List_Player_Salaries>& columns() {
        static const ColumnList<CCeo_List_Player_Salaries> list{
            {"id", &CCeo_List_Player_Salaries::id},
            {"min_level", &CCeo_List_Player_Salaries::min_level},
            {"max_level", &CCeo_List_Player_Salaries::max_level},
            {"min_salary", &CCeo_List_Player_Salaries::min_salary},
            {"max_salary", &CCeo_List_Player_Salaries::max_salary},
            {"min_clausula", &CCeo_List_Player_Salaries::min_clausula},
            {"max_clausula", &CCeo_List_Player_Salaries::max_clausula}};
        return list;
    }

    // The salary and the release clause at a level of the band, by linear interpolation from
    // the band's lowest to its highest level. A band whose lowest and highest levels are equal
    // gives its minimum, with a warning.
    float salaryAt(int level) const;
    float clausulaAt(int level) const;
};
using CCeo_List_Player_SalariesPtr = std::shared_ptr<CCeo_List_Player_Salaries>;

// The pay of a newly made gamer.
struct GamerPay {
    float salary = 0;
    float clause = 0;
};

class CCeo_List_Player_SalariesDAO : public TableAccess<CCeo_List_Player_Salaries> {
  public:
    // The first band in table order that holds the level (bounds inclusive), or none.
    static CCeo_List_Player_SalariesPtr GetSalaryRange(int level);
    // The pay of a gamer of that level (clamped to 0..100) within its band, each amount times
    // its own draw from 0.95 to 1.05. Without a band: a warning and no pay.
    static GamerPay GetRandomPay(int level);
};

// The salary range of one staff type within a quality band.
class CCeo_List_Staff_Salaries : public DAORow<CCeo_List_Staff_Salaries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Staff_Salaries";
    int id = 0;
    DbString empleado;
    int min_level = 0;
    int max_level = 0;
    int min_salary = 0;
    int max_salary = 0;

    static const ColumnList<CCeo_List_Staff_Salaries>& columns() {
        static const ColumnList<CCeo_List_Staff_Salaries> list{
            {"id", &CCeo_List_Staff_Salaries::id},
            {"empleado", &CCeo_List_Staff_Salaries::empleado},
            {"min_level", &CCeo_List_Staff_Salaries::min_level},
            {"max_level", &CCeo_List_Staff_Salaries::max_level},
            {"min_salary", &CCeo_List_Staff_Salaries::min_salary},
            {"max_salary", &CCeo_List_Staff_Salaries::max_salary}};
        return list;
    }

    // The salary at a quality of the band, interpolated like the gamer bands (a band whose
    // lowest and highest qualities are equal gives its minimum, with a warning).
    float salaryAt(int quality) const;
};
using CCeo_List_Staff_SalariesPtr = std::shared_ptr<CCeo_List_Staff_Salaries>;

class CCeo_List_Staff_SalariesDAO : public TableAccess<CCeo_List_Staff_Salaries> {
  public:
    // A new list of the rows of that staff type (exact name), in table order.
    List fillByempleado(std::string_view empleado) const {
        return fillIf([empleado](const CCeo_List_Staff_Salaries& row) {
            return !row.empleado.isAbsent() && row.empleado.str() == empleado;
        });
    }

    // The salary of a staff member of that type and quality: within the first band of the type
    // that holds the truncated quality, interpolated and times one draw from 0.95 to 1.05;
    // without a band the truncated quality x 1000, undrawn. Then times (skillTotal + 100) / 100,
    // truncated.
    static int GetStaffSalary(CEOStaffType type, float quality, float skillTotal);
};

// The typical staff qualities of a team within a skill-average band.
class CCeo_List_Staff_Average : public DAORow<CCeo_List_Staff_Average> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Staff_Average";
    int id = 0;
    int min_level = 0;
    int max_level = 0;
    int CEO = 0;
    int Coach = 0;
    int Psichologyst = 0;
    int Marketing = 0;

    static const ColumnList<CCeo_List_Staff_Average>& columns() {
        static const ColumnList<CCeo_List_Staff_Average> list{
            {"id", &CCeo_List_Staff_Average::id},
            {"min_level", &CCeo_List_Staff_Average::min_level},
            {"max_level", &CCeo_List_Staff_Average::max_level},
            {"CEO", &CCeo_List_Staff_Average::CEO},
            {"Coach", &CCeo_List_Staff_Average::Coach},
            {"Psichologyst", &CCeo_List_Staff_Average::Psichologyst},
            {"Marketing", &CCeo_List_Staff_Average::Marketing}};
        return list;
    }

    // The typical quality of that staff type in the band (50 for a type without a column).
    int typicalQuality(CEOStaffType type) const;
};
using CCeo_List_Staff_AveragePtr = std::shared_ptr<CCeo_List_Staff_Average>;

class CCeo_List_Staff_AverageDAO : public TableAccess<CCeo_List_Staff_Average> {
  public:
    // The first band in table order that holds the team skill average (truncated; bounds
    // inclusive), or none.
    static CCeo_List_Staff_AveragePtr GetByLevel(float teamSkillAvg);
};

}  // namespace DB
