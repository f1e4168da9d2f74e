#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A skin, eye colour or hair colour of the looks catalogue.
class CList_Skins : public DAORow<CList_Skins> {
  public:
    static constexpr const char* kTableName = "List_Skins";
    DbString id;
    DbString part;
    DbString locokey;
    DbString skin_material;
    DbString type;
    DbString template_morf;
    DbString hex_color;
    DbString tone_min;
    DbString tone_max;
    int sex = 0;

    static const ColumnList<CList_Skins>& columns() {
        static const ColumnList<CList_Skins> list{{"id", &CList_Skins::id},
                                                  {"part", &CList_Skins::part},
                                                  {"locokey", &CList_Skins::locokey},
                                                  {"skin_material", &CList_Skins::skin_material},
                                                  {"type", &CList_Skins::type},
                                                  {"template_morf", &CList_Skins::template_morf},
                                                  {"hex_color", &CList_Skins::hex_color},
                                                  {"tone_min", &CList_Skins::tone_min},
                                                  {"tone_max", &CList_Skins::tone_max},
                                                  {"sex", &CList_Skins::sex}};
        return list;
    }
};
using CList_SkinsPtr = std::shared_ptr<CList_Skins>;

class CList_SkinsDAO : public TableAccess<CList_Skins> {};

}  // namespace DB
