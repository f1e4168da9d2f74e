/*
 * Maps a table of integer weights, one column per face type, to a row class. Unlike a macro-listed
 * row, it declares its fields by hand and pairs each with its column name in columns().
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The face-type weights of a region.
class CCeo_List_Conference_MorphTemplates : public DAORow<CCeo_List_Conference_MorphTemplates> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Conference_MorphTemplates";
    // The row's own number; the region is told by conference_id, which is text.
    int id = 0;
    DbString conference_id;
    // The weights start at 0, so a freshly made row favours no face type.
    int latin = 0;
    int german = 0;
    int africane = 0;
    int chinito = 0;
    int arabe = 0;

    static const ColumnList<CCeo_List_Conference_MorphTemplates>& columns() {
        // Built on the first call and shared by later ones. A new field needs both a member above
        // and an entry here.
        static const ColumnList<CCeo_List_Conference_MorphTemplates> list{
            {"id", &CCeo_List_Conference_MorphTemplates::id},
            {"conference_id", &CCeo_List_Conference_MorphTemplates::conference_id},
            {"latin", &CCeo_List_Conference_MorphTemplates::latin},
            {"german", &CCeo_List_Conference_MorphTemplates::german},
            {"africane", &CCeo_List_Conference_MorphTemplates::africane},
            {"chinito", &CCeo_List_Conference_MorphTemplates::chinito},
            {"arabe", &CCeo_List_Conference_MorphTemplates::arabe}};
        return list;
    }
};
using CCeo_List_Conference_MorphTemplatesPtr = std::shared_ptr<CCeo_List_Conference_MorphTemplates>;

// Inherits its whole interface from TableAccess.
class CCeo_List_Conference_MorphTemplatesDAO
    : public TableAccess<CCeo_List_Conference_MorphTemplates> {};

}  // namespace DB
