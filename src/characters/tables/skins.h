/*
 * Maps the List_Skins table, which holds skins, eye colours and hair colours together, to one row
 * class. The columns stand in a macro given to VANTARO_COLUMNS, and sex is the only one that is
 * not text.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A skin, eye colour or hair colour of the looks catalogue.
class CList_Skins : public DAORow<CList_Skins> {
  public:
    // One table serves the several kinds of entry, so there is a single name and a single DAO for
    // them.
    static constexpr const char* kTableName = "List_Skins";
    // clang-format off
#define VANTARO_COLUMNS_CList_Skins(COLUMN, KEYED) \
    COLUMN(DbString, id)                           \
    COLUMN(DbString, part)                         \
    COLUMN(DbString, locokey)                      \
    COLUMN(DbString, skin_material)                \
    COLUMN(DbString, type)                         \
    COLUMN(DbString, template_morf)                \
    COLUMN(DbString, hex_color)                    \
    COLUMN(DbString, tone_min)                     \
    COLUMN(DbString, tone_max)                     \
    COLUMN(int, sex)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Skins)
};
using CList_SkinsPtr = std::shared_ptr<CList_Skins>;

// Adds no filter by kind to TableAccess.
class CList_SkinsDAO : public TableAccess<CList_Skins> {};

}  // namespace DB
