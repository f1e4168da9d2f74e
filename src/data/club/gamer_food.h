#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// The food one gamer eats at one meal.
class CCeo_Gamer_Food : public DAORow<CCeo_Gamer_Food> {
  public:
    static constexpr const char* kTableName = "Ceo_Gamer_Food";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_Gamer_Food(COLUMN, KEYED) \
    COLUMN(int, id)                                    \
    COLUMN(int, id_gamer)                              \
    COLUMN(DbString, id_food)                          \
    COLUMN(DbString, time)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_Gamer_Food)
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
