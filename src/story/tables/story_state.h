/*
 * Maps three database tables to C++ objects, one row type per table, each paired with an access
 * class derived from TableAccess. A row type names its table in kTableName and ties column names
 * to members in columns(), so generic row code can fill or read an object without knowing its
 * fields. Numeric members start at zero, which is what a freshly made row holds.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// Stored traits of a story character.
class CNPC_Data : public DAORow<CNPC_Data> {
  public:
    static constexpr const char* kTableName = "NPC_Data";
    int id = 0;
    DbString sex_tendency;
    DbString Aspect_Style;
    DbString behaviour;

    static const ColumnList<CNPC_Data>& columns() {
        // The list is built on the first call and shared afterwards, as a function-local static is
        // initialised once even when threads race. Its entries are pointers to members, so one
        // list serves every object of the type.
        static const ColumnList<CNPC_Data> list{{"id", &CNPC_Data::id},
                                                {"sex_tendency", &CNPC_Data::sex_tendency},
                                                {"Aspect_Style", &CNPC_Data::Aspect_Style},
                                                {"behaviour", &CNPC_Data::behaviour}};
        return list;
    }
};
using CNPC_DataPtr = std::shared_ptr<CNPC_Data>;

class CNPC_DataDAO : public TableAccess<CNPC_Data> {};

// A call the story plans for a kind of calendar entry.
class CHistory_Future_Calls : public DAORow<CHistory_Future_Calls> {
  public:
    static constexpr const char* kTableName = "History_Future_Calls";
    int id = 0;
    DbString calendarType;
    int callerId = 0;
    DbString dialogueName;

    static const ColumnList<CHistory_Future_Calls>& columns() {
        // A member without an entry here is invisible to code that goes by columns(), so a new
        // column needs both.
        static const ColumnList<CHistory_Future_Calls> list{
            {"id", &CHistory_Future_Calls::id},
            {"calendarType", &CHistory_Future_Calls::calendarType},
            {"callerId", &CHistory_Future_Calls::callerId},
            {"dialogueName", &CHistory_Future_Calls::dialogueName}};
        return list;
    }
};
using CHistory_Future_CallsPtr = std::shared_ptr<CHistory_Future_Calls>;

class CHistory_Future_CallsDAO : public TableAccess<CHistory_Future_Calls> {};

// A stored story photo.
class CGame_Photo : public DAORow<CGame_Photo> {
  public:
    static constexpr const char* kTableName = "Game_Photo";
    int id = 0;
    int Type = 0;
    DbString Name;
    float Param1 = 0;
    float Param2 = 0;
    float Param3 = 0;
    float Param4 = 0;

    static const ColumnList<CGame_Photo>& columns() {
        static const ColumnList<CGame_Photo> list{
            {"id", &CGame_Photo::id},         {"Type", &CGame_Photo::Type},
            {"Name", &CGame_Photo::Name},     {"Param1", &CGame_Photo::Param1},
            {"Param2", &CGame_Photo::Param2}, {"Param3", &CGame_Photo::Param3},
            {"Param4", &CGame_Photo::Param4}};
        return list;
    }
};
using CGame_PhotoPtr = std::shared_ptr<CGame_Photo>;

class CGame_PhotoDAO : public TableAccess<CGame_Photo> {};

}  // namespace DB
