/*
 * Describes one row of the relation table as a typed object, shared through CNPC_RelationPtr. The
 * column macro lists type and name together, so a column is added or changed in that one place.
 * SleepTogether_TimeBlock is a point in schedule time and not a duration: the bed compares it with
 * the current schedule time.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The player's friendship and romance with one character.
class CNPC_Relation : public DAORow<CNPC_Relation> {
  public:
    static constexpr const char* kTableName = "NPC_Relation";
    // clang-format off
#define VANTARO_COLUMNS_CNPC_Relation(COLUMN, KEYED) \
    COLUMN(SetOnceId<int>, id)                       \
    COLUMN(DbString, Relation)                       \
    COLUMN(DbString, Romance)                        \
    COLUMN(float, Relation_level)                    \
    COLUMN(float, Romance_level)                     \
    COLUMN(float, Flirt_Next_lock)                   \
    COLUMN(int, Flirt_Negative_count)                \
    COLUMN(int, Auto_Spawn)                          \
    COLUMN(float, SleepTogether_TimeBlock)           \
    COLUMN(float, RomanceKiss_TimeBlock)             \
    COLUMN(int, hide_phone_contact)                  \
    COLUMN(float, Last_MobileCall_Time)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CNPC_Relation)
};
using CNPC_RelationPtr = std::shared_ptr<CNPC_Relation>;

// Adds nothing of its own to the table access it inherits.
class CNPC_RelationDAO : public TableAccess<CNPC_Relation> {};

}  // namespace DB
