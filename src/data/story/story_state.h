#pragma once

#include <memory>
#include <string>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// Stored traits of a story character.
class CNPC_Data : public DAORow<CNPC_Data> {
  public:
    static constexpr const char* kTableName = "NPC_Data";
    // clang-format off
#define VANTARO_COLUMNS_CNPC_Data(COLUMN, KEYED) \
    COLUMN(int, id)                              \
    COLUMN(DbString, sex_tendency)               \
    COLUMN(DbString, Aspect_Style)               \
    COLUMN(DbString, behaviour)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CNPC_Data)
};
using CNPC_DataPtr = std::shared_ptr<CNPC_Data>;

class CNPC_DataDAO : public TableAccess<CNPC_Data> {};

// A call the story plans for a kind of calendar entry.
class CHistory_Future_Calls : public DAORow<CHistory_Future_Calls> {
  public:
    static constexpr const char* kTableName = "History_Future_Calls";
    // clang-format off
#define VANTARO_COLUMNS_CHistory_Future_Calls(COLUMN, KEYED) \
    COLUMN(int, id)                                          \
    COLUMN(DbString, calendarType)                           \
    COLUMN(int, callerId)                                    \
    COLUMN(DbString, dialogueName)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CHistory_Future_Calls)
};
using CHistory_Future_CallsPtr = std::shared_ptr<CHistory_Future_Calls>;

class CHistory_Future_CallsDAO : public TableAccess<CHistory_Future_Calls> {
  public:
    // The first call planned for that calendar type (exact text), or none.
    RowPtr getBycalendarType(const std::string& calendarType) const {
        return findFirst(&CHistory_Future_Calls::calendarType, DbString(calendarType));
    }
};

// A stored story photo.
class CGame_Photo : public DAORow<CGame_Photo> {
  public:
    static constexpr const char* kTableName = "Game_Photo";
    // clang-format off
#define VANTARO_COLUMNS_CGame_Photo(COLUMN, KEYED) \
    COLUMN(int, id)                                \
    COLUMN(int, Type)                              \
    COLUMN(DbString, Name)                         \
    COLUMN(float, Param1)                          \
    COLUMN(float, Param2)                          \
    COLUMN(float, Param3)                          \
    COLUMN(float, Param4)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CGame_Photo)
};
using CGame_PhotoPtr = std::shared_ptr<CGame_Photo>;

class CGame_PhotoDAO : public TableAccess<CGame_Photo> {};

}  // namespace DB
