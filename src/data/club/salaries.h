#pragma once

#include <memory>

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
};
using CCeo_List_Player_SalariesPtr = std::shared_ptr<CCeo_List_Player_Salaries>;

class CCeo_List_Player_SalariesDAO : public TableAccess<CCeo_List_Player_Salaries> {};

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
};
using CCeo_List_Staff_SalariesPtr = std::shared_ptr<CCeo_List_Staff_Salaries>;

class CCeo_List_Staff_SalariesDAO : public TableAccess<CCeo_List_Staff_Salaries> {};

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
};
using CCeo_List_Staff_AveragePtr = std::shared_ptr<CCeo_List_Staff_Average>;

class CCeo_List_Staff_AverageDAO : public TableAccess<CCeo_List_Staff_Average> {};

}  // namespace DB
