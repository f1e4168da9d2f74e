/*
 * Describes the List_Cloth_Templates table as a row class, with a macro of type and name pairs
 * passed to VANTARO_COLUMNS. Apart from the integer sex, every column is a DbString, including
 * those for the garments and the colours. The DAO adds no queries to those of TableAccess.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An outfit template laid over a character's looks.
class CList_Cloth_Templates : public DAORow<CList_Cloth_Templates> {
  public:
    // The column macro below carries this row class's name in its own, which keeps it distinct
    // from the other tables' macros when several of these headers are included together.
    static constexpr const char* kTableName = "List_Cloth_Templates";
    // clang-format off
#define VANTARO_COLUMNS_CList_Cloth_Templates(COLUMN, KEYED) \
    COLUMN(DbString, id)                                     \
    COLUMN(DbString, face_template)                          \
    COLUMN(DbString, face_hair)                              \
    COLUMN(DbString, face_hair_color)                        \
    COLUMN(DbString, eyebrow_color)                          \
    COLUMN(DbString, hat)                                    \
    COLUMN(DbString, piercing)                               \
    COLUMN(DbString, glasses)                                \
    COLUMN(DbString, eyes)                                   \
    COLUMN(DbString, hair)                                   \
    COLUMN(DbString, hair_color)                             \
    COLUMN(DbString, torso)                                  \
    COLUMN(DbString, legs)                                   \
    COLUMN(DbString, shoes)                                  \
    COLUMN(int, sex)                                         \
    COLUMN(DbString, skin)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Cloth_Templates)
};
using CList_Cloth_TemplatesPtr = std::shared_ptr<CList_Cloth_Templates>;

// Binds TableAccess to this row type and adds no members.
class CList_Cloth_TemplatesDAO : public TableAccess<CList_Cloth_Templates> {};

}  // namespace DB
