#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A wearable piece of the cloth catalogue.
class CList_Cloth : public DAORow<CList_Cloth> {
  public:
    static constexpr const char* kTableName = "List_Cloth";
    DbString id;
    DbString bodypart;
    DbString loco_key;
    DbString prefab;
    DbString material;
    int sex = 0;
    int price = 0;
    int inicial = 0;
    DbString Shop;
    int unlock_level = 0;
    float Prob_Mult = 0;

    static const ColumnList<CList_Cloth>& columns() {
        static const ColumnList<CList_Cloth> list{{"id", &CList_Cloth::id},
                                                  {"bodypart", &CList_Cloth::bodypart},
                                                  {"loco_key", &CList_Cloth::loco_key},
                                                  {"prefab", &CList_Cloth::prefab},
                                                  {"material", &CList_Cloth::material},
                                                  {"sex", &CList_Cloth::sex},
                                                  {"price", &CList_Cloth::price},
                                                  {"inicial", &CList_Cloth::inicial},
                                                  {"Shop", &CList_Cloth::Shop},
                                                  {"unlock_level", &CList_Cloth::unlock_level},
                                                  {"Prob_Mult", &CList_Cloth::Prob_Mult}};
        return list;
    }
};
using CList_ClothPtr = std::shared_ptr<CList_Cloth>;

class CList_ClothDAO : public TableAccess<CList_Cloth> {};

}  // namespace DB
