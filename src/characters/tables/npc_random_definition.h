/*
 * Maps the List_Npc_Random_Definition table to a row class. A row holds a skin id and sex, then
 * choices for face, eyes, body, hair and hair colour, each beside an integer weight. The fields
 * are declared with defaults and listed again in columns() under their column names.
 */
#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One weighted set of random-look choices for a skin.
class CList_Npc_Random_Definition : public DAORow<CList_Npc_Random_Definition> {
  public:
    static constexpr const char* kTableName = "List_Npc_Random_Definition";
    // Numbers the row itself; the skin it applies to is in List_skins_id.
    int id = 0;
    DbString List_skins_id;
    int sex = 0;
    // The weight of the skin comes after sex, not directly after the skin id it belongs to.
    int skin_prob = 0;
    // The column has two underscores after morph, and the entry in columns() repeats them.
    DbString morph__faces_templates;
    // Each weight follows its choice and starts at 0, so a new row carries no weight until one is
    // set.
    int face_prob = 0;
    DbString eyes_color;
    int eyes_prob = 0;
    DbString body_template;
    int body_prob = 0;
    DbString hair;
    int hair_prob = 0;
    DbString hair_color;
    int hair_color_prob = 0;

    static const ColumnList<CList_Npc_Random_Definition>& columns() {
        // Built once and shared. The weights are all int members, so swapping two of them here
        // would compile and silently exchange their values.
        static const ColumnList<CList_Npc_Random_Definition> list{
            {"id", &CList_Npc_Random_Definition::id},
            {"List_skins_id", &CList_Npc_Random_Definition::List_skins_id},
            {"sex", &CList_Npc_Random_Definition::sex},
            {"skin_prob", &CList_Npc_Random_Definition::skin_prob},
            {"morph__faces_templates", &CList_Npc_Random_Definition::morph__faces_templates},
            {"face_prob", &CList_Npc_Random_Definition::face_prob},
            {"eyes_color", &CList_Npc_Random_Definition::eyes_color},
            {"eyes_prob", &CList_Npc_Random_Definition::eyes_prob},
            {"body_template", &CList_Npc_Random_Definition::body_template},
            {"body_prob", &CList_Npc_Random_Definition::body_prob},
            {"hair", &CList_Npc_Random_Definition::hair},
            {"hair_prob", &CList_Npc_Random_Definition::hair_prob},
            {"hair_color", &CList_Npc_Random_Definition::hair_color},
            {"hair_color_prob", &CList_Npc_Random_Definition::hair_color_prob}};
        return list;
    }
};
using CList_Npc_Random_DefinitionPtr = std::shared_ptr<CList_Npc_Random_Definition>;

// Brings no weighted draw of its own; it only names the access to these rows.
class CList_Npc_Random_DefinitionDAO : public TableAccess<CList_Npc_Random_Definition> {};

}  // namespace DB
