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
    int id = 0;
    DbString prefab;
    DbString tag;
    DbString tutorial;
    int order = 0;
    bool force_clicable = false;
    bool mantain_tip = false;
    DbString history_block;
    DbString locale;

    static const ColumnList<CCeo_List_Tutorial_Tips>& columns() {
        static const ColumnList<CCeo_List_Tutorial_Tips> list{
            {"id", &CCeo_List_Tutorial_Tips::id},
            {"prefab", &CCeo_List_Tutorial_Tips::prefab},
            {"tag", &CCeo_List_Tutorial_Tips::tag},
            {"tutorial", &CCeo_List_Tutorial_Tips::tutorial},
            {"order", &CCeo_List_Tutorial_Tips::order},
            {"force_clicable", &CCeo_List_Tutorial_Tips::force_clicable},
            {"mantain_tip", &CCeo_List_Tutorial_Tips::mantain_tip},
            {"history_block", &CCeo_List_Tutorial_Tips::history_block},
            {"locale", &CCeo_List_Tutorial_Tips::locale}};
        return list;
    }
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
