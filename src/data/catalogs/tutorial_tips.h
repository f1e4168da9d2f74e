#pragma once

// Tutorial tips.

#include <memory>
#include <string_view>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// One step of a tutorial: the tip asset, the element it points at and its story block.
class CCeo_List_Tutorial_Tips : public DAORow<CCeo_List_Tutorial_Tips> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Tutorial_Tips";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Tutorial_Tips(COLUMN, KEYED) \
    COLUMN(int, id)                                            \
    COLUMN(DbString, prefab)                                   \
    COLUMN(DbString, tag)                                      \
    COLUMN(DbString, tutorial)                                 \
    COLUMN(int, order)                                         \
    COLUMN(bool, force_clicable)                               \
    COLUMN(bool, mantain_tip)                                  \
    COLUMN(DbString, history_block)                            \
    COLUMN(DbString, locale)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Tutorial_Tips)
};
using CCeo_List_Tutorial_TipsPtr = std::shared_ptr<CCeo_List_Tutorial_Tips>;

class CCeo_List_Tutorial_TipsDAO : public TableAccess<CCeo_List_Tutorial_Tips> {
  public:
    // A new list of the tips of one tutorial, in map order (callers sort it by `order`).
    List fillBytutorial(std::string_view tutorial) const {
        return fillWhere(&CCeo_List_Tutorial_Tips::tutorial, tutorial);
    }
};

}  // namespace DB
