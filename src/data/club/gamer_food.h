#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The food one gamer eats at one meal.
class CCeo_Gamer_Food : public DAORow<CCeo_Gamer_Food> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamer_Food";
    int id = 0;
    int id_gamer = 0;
    DbString id_food;
    DbString time;

    static const ColumnList<CCeo_Gamer_Food>& columns() {
        static const ColumnList<CCeo_Gamer_Food> list{{"id", &CCeo_Gamer_Food::id},
                                                      {"id_gamer", &CCeo_Gamer_Food::id_gamer},
                                                      {"id_food", &CCeo_Gamer_Food::id_food},
                                                      {"time", &CCeo_Gamer_Food::time}};
        return list;
    }
};
using CCeo_Gamer_FoodPtr = std::shared_ptr<CCeo_Gamer_Food>;

class CCeo_Gamer_FoodDAO : public TableAccess<CCeo_Gamer_Food> {
  public:
    // A new list of the gamer's food choices, in map order.
    List fillByid_gamer(int id_gamer) const {
        return fillWhere(&CCeo_Gamer_Food::id_gamer, id_gamer);
    }
};

}  // namespace DB
