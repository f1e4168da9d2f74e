/*
 * Holds, for each region row, five integer weights for drawing a face type, found by the region's
 * text key. The weight columns share their names with the etnia_ rows of List_Morph_Templates,
 * such as latin and etnia_latin.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The face-type weights of a region.
class CCeo_List_Conference_MorphTemplates : public DAORow<CCeo_List_Conference_MorphTemplates> {
  public:
    // The numeric id and the text conference_id are separate columns; the lookup below goes by the
    // text.
    static constexpr const char* kTableName = "Ceo_List_Conference_MorphTemplates";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Conference_MorphTemplates(COLUMN, KEYED) \
    COLUMN(int, id)                                                        \
    COLUMN(DbString, conference_id)                                        \
    COLUMN(int, latin)                                                     \
    COLUMN(int, german)                                                    \
    COLUMN(int, africane)                                                  \
    COLUMN(int, chinito)                                                   \
    COLUMN(int, arabe)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Conference_MorphTemplates)
};
using CCeo_List_Conference_MorphTemplatesPtr = std::shared_ptr<CCeo_List_Conference_MorphTemplates>;

// Adds the lookup by region to the common table access.
class CCeo_List_Conference_MorphTemplatesDAO
    : public TableAccess<CCeo_List_Conference_MorphTemplates> {
  public:
    // The first row whose region key equals the text exactly; none otherwise.
    CCeo_List_Conference_MorphTemplatesPtr getByconference_id(
        std::string_view _conference_id) const {
        // If two rows carry the same region key, the later one is not reached from here.
        return findFirst(&CCeo_List_Conference_MorphTemplates::conference_id, _conference_id);
    }
};

}  // namespace DB
