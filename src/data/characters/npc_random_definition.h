/*
 * Describes the table from which random looks are drawn. Each row sets six choices side by side,
 * for skin, face, eye colour, body, hair and hair colour, and each choice has its own integer
 * weight column. The sex cell has no weight. The table class offers reading of all rows but hides
 * lookup by id.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One weighted set of random-look choices for a skin.
class CList_Npc_Random_Definition : public DAORow<CList_Npc_Random_Definition> {
  public:
    // A weight belongs to the choice named before it, as eyes_prob to eyes_color; for skin_prob
    // that choice is List_skins_id, with sex in between. Keep the pairs matched when adding a
    // column.
    static constexpr const char* kTableName = "List_Npc_Random_Definition";
    // clang-format off
#define VANTARO_COLUMNS_CList_Npc_Random_Definition(COLUMN, KEYED) \
    COLUMN(int, id)                                                \
    COLUMN(DbString, List_skins_id)                                \
    COLUMN(int, sex)                                               \
    COLUMN(int, skin_prob)                                         \
    COLUMN(DbString, morph__faces_templates)                       \
    COLUMN(int, face_prob)                                         \
    COLUMN(DbString, eyes_color)                                   \
    COLUMN(int, eyes_prob)                                         \
    COLUMN(DbString, body_template)                                \
    COLUMN(int, body_prob)                                         \
    COLUMN(DbString, hair)                                         \
    COLUMN(int, hair_prob)                                         \
    COLUMN(DbString, hair_color)                                   \
    COLUMN(int, hair_color_prob)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CList_Npc_Random_Definition)
};
using CList_Npc_Random_DefinitionPtr = std::shared_ptr<CList_Npc_Random_Definition>;

// The random-look generator reads the whole table; it has no lookup by id.
class CList_Npc_Random_DefinitionDAO : public TableAccess<CList_Npc_Random_Definition> {
  private:
    using TableAccess<CList_Npc_Random_Definition>::getByid;
};

}  // namespace DB
