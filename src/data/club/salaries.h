#pragma once

#include <memory>
#include <string_view>

#include "base/club/ceo_types.h"
#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One gamer level band with its salary and release-clause ranges.
class CCeo_List_Player_Salaries : public DAORow<CCeo_List_Player_Salaries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Player_Salaries";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Player_Salaries(COLUMN, KEYED) \
    COLUMN(int, id)                                              \
    COLUMN(int, min_level)                                       \
    COLUMN(int, max_level)                                       \
    COLUMN(int, min_salary)                                      \
    COLUMN(int, max_salary)                                      \
    COLUMN(int, min_clausula)                                    \
    COLUMN(int, max_clausula)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Player_Salaries)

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
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Staff_Salaries(COLUMN, KEYED) \
    COLUMN(int, id)                                             \
    COLUMN(DbString, empleado)                                  \
    COLUMN(int, min_level)                                      \
    COLUMN(int, max_level)                                      \
    COLUMN(int, min_salary)                                     \
    COLUMN(int, max_salary)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Staff_Salaries)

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
    static int GetStaffSalary(club::CEOStaffType type, float quality, float skillTotal);
};

// The typical staff qualities of a team within a skill-average band.
class CCeo_List_Staff_Average : public DAORow<CCeo_List_Staff_Average> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Staff_Average";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Staff_Average(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(int, min_level)                                     \
    COLUMN(int, max_level)                                     \
    COLUMN(int, CEO)                                           \
    COLUMN(int, Coach)                                         \
    COLUMN(int, Psichologyst)                                  \
    COLUMN(int, Marketing)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Staff_Average)

    // The typical quality of that staff type in the band (50 for a type without a column).
    int typicalQuality(club::CEOStaffType type) const;
};
using CCeo_List_Staff_AveragePtr = std::shared_ptr<CCeo_List_Staff_Average>;

class CCeo_List_Staff_AverageDAO : public TableAccess<CCeo_List_Staff_Average> {
  public:
    // The first band in table order that holds the team skill average (truncated; bounds
    // inclusive), or none.
    static CCeo_List_Staff_AveragePtr GetByLevel(float teamSkillAvg);
};

}  // namespace DB
