/*
 * Turns levels and qualities into pay and typical staff values by finding the band that holds
 * them. Gamer and staff pay are interpolated between the ends of the band and varied by a random
 * factor, while staff averages are read straight from it. Where bands overlap, the first in table
 * order wins.
 */
#include "data/club/salaries.h"

#include <algorithm>
#include <string>

#include "data/catalogs/catalog_util.h"
#include "data/hub/dao.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

using club::CEOStaffType;

namespace DB {

namespace {

// min + f x (max - min), f = (at - low) / (high - low); a band of one level gives min.
float interpolate(const char* table, int id, int low, int high, int at, int minValue,
                  int maxValue) {
    // Equal bounds would make the division below divide by zero.
    if (high == low) {
        engine::Log::warning(std::string(table) + " band " + std::to_string(id) +
                             " has equal min_level and max_level; it pays its minimum");
        return static_cast<float>(minValue);
    }
    // The casts come before the division, as whole-number division would give 0 inside the band.
    // Level 15 in a band of 10 to 20 paying 1000 to 2000 gives f = 0.5 and 1500. A level outside
    // the band would extrapolate, so callers pick the band first.
    float f = static_cast<float>(at - low) / static_cast<float>(high - low);
    return static_cast<float>(minValue) + f * static_cast<float>(maxValue - minValue);
}
}  // namespace

float CCeo_List_Player_Salaries::salaryAt(int level) const {
    return interpolate(kTableName, id, min_level, max_level, level, min_salary, max_salary);
}

float CCeo_List_Player_Salaries::clausulaAt(int level) const {
    return interpolate(kTableName, id, min_level, max_level, level, min_clausula, max_clausula);
}

CCeo_List_Player_SalariesPtr CCeo_List_Player_SalariesDAO::GetSalaryRange(int level) {
    for (const auto& band : *DAO::Ceo_List_Player_Salaries->fill())
        if (band->min_level <= level && level <= band->max_level) return band;
    return nullptr;
}

GamerPay CCeo_List_Player_SalariesDAO::GetRandomPay(int level) {
    // Level 104 is paid as level 100.
    level = std::clamp(level, 0, 100);
    auto band = GetSalaryRange(level);
    if (!band) {
        engine::Log::warning("No salary band holds gamer level " + std::to_string(level));
        return {};
    }
    GamerPay pay;
    pay.salary = band->salaryAt(level) * engine::Random::Range(0.95f, 1.05f);
    pay.clause = band->clausulaAt(level) * engine::Random::Range(0.95f, 1.05f);
    return pay;
}

float CCeo_List_Staff_Salaries::salaryAt(int quality) const {
    return interpolate(kTableName, id, min_level, max_level, quality, min_salary, max_salary);
}

int CCeo_List_Staff_SalariesDAO::GetStaffSalary(CEOStaffType type, float quality,
                                                float skillTotal) {
    int q = truncToInt(quality);
    // Stands when no band matches: quality 62.8 becomes 62 and pays 62000, and a skillTotal of 10
    // raises that to 68200.
    float salary = static_cast<float>(q) * 1000.0f;
    for (const auto& band : DAO::Ceo_List_Staff_Salaries->fillByempleado(enumName(type))) {
        if (band->min_level <= q && q <= band->max_level) {
            salary = band->salaryAt(q) * engine::Random::Range(0.95f, 1.05f);
            break;
        }
    }
    return truncToInt(salary * (skillTotal + 100.0f) / 100.0f);
}

int CCeo_List_Staff_Average::typicalQuality(CEOStaffType type) const {
    switch (type) {
        case CEOStaffType::Coach:
            return Coach;
        case CEOStaffType::Marketing:
            return Marketing;
        case CEOStaffType::Shrink:
            return Psichologyst;
        // The CEO column is not read here.
        default:
            return 50;
    }
}

CCeo_List_Staff_AveragePtr CCeo_List_Staff_AverageDAO::GetByLevel(float teamSkillAvg) {
    // Truncating keeps an average from falling between whole-number bands: 49.6 counts as 49 and
    // lands in a band that ends at 49.
    int level = truncToInt(teamSkillAvg);
    for (const auto& band : *DAO::Ceo_List_Staff_Average->fill())
        if (band->min_level <= level && level <= band->max_level) return band;
    return nullptr;
}

}  // namespace DB
