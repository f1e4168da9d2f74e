#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// An outfit template laid over a character's looks.
class CList_Cloth_Templates : public DAORow<CList_Cloth_Templates> {
  public:
    static constexpr const char* kTableName = "List_Cloth_Templates";
    DbString id;
    DbString face_template;
    DbString face_hair;
    DbString face_hair_color;
    DbString eyebrow_color;
    DbString hat;
    DbString piercing;
    DbString glasses;
    DbString eyes;
    DbString hair;
    DbString hair_color;
    DbString torso;
    DbString legs;
    DbString shoes;
    int sex = 0;
    DbString skin;

    static const ColumnList<CList_Cloth_Templates>& columns() {
        static const ColumnList<CList_Cloth_Templates> list{
            {"id", &CList_Cloth_Templates::id},
            {"face_template", &CList_Cloth_Templates::face_template},
            {"face_hair", &CList_Cloth_Templates::face_hair},
            {"face_hair_color", &CList_Cloth_Templates::face_hair_color},
            {"eyebrow_color", &CList_Cloth_Templates::eyebrow_color},
            {"hat", &CList_Cloth_Templates::hat},
            {"piercing", &CList_Cloth_Templates::piercing},
            {"glasses", &CList_Cloth_Templates::glasses},
            {"eyes", &CList_Cloth_Templates::eyes},
            {"hair", &CList_Cloth_Templates::hair},
            {"hair_color", &CList_Cloth_Templates::hair_color},
            {"torso", &CList_Cloth_Templates::torso},
            {"legs", &CList_Cloth_Templates::legs},
            {"shoes", &CList_Cloth_Templates::shoes},
            {"sex", &CList_Cloth_Templates::sex},
            {"skin", &CList_Cloth_Templates::skin}};
        return list;
    }
};
using CList_Cloth_TemplatesPtr = std::shared_ptr<CList_Cloth_Templates>;

class CList_Cloth_TemplatesDAO : public TableAccess<CList_Cloth_Templates> {};

}  // namespace DB
