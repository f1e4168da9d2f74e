/*
 * Describes the List_Cloth table as a row class: one macro lists the columns and VANTARO_COLUMNS
 * receives it, so a column is added or retyped in that list alone.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A wearable piece of the cloth catalogue.
class CList_Cloth : public DAORow<CList_Cloth> {
  public:
    // Kept apart from the column list, so renaming the table touches this string and not the
    // columns.
    static constexpr const char* kTableName = "List_Cloth";
    // clang-format off
#define VANTARO_COLUMNS_CList_Cloth(COLUMN, KEYED) \
    COLUMN(DbString, id)                           \
    COLUMN(DbString, bodypart)                     \
    COLUMN(DbString, loco_key)                     \
    COLUMN(DbString, prefab)                       \
    COLUMN(DbString, material)                     \
    COLUMN(int, sex)                               \
    COLUMN(int, price)                             \
    COLUMN(int, inicial)                           \
    COLUMN(DbString, Shop)                         \
    COLUMN(int, unlock_level)                      \
    COLUMN(float, Prob_Mult)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Cloth)
};
using CList_ClothPtr = std::shared_ptr<CList_Cloth>;

// An empty subclass that gives the table access for clothes a name of its own.
class CList_ClothDAO : public TableAccess<CList_Cloth> {};

}  // namespace DB
