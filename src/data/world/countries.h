#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A country: its name key, conference, name-list source and morph region.
class CCeo_List_Countries : public DAORow<CCeo_List_Countries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Countries";
    // clang-format off
#define VANTARO_COLUMNS_CCeo_List_Countries(COLUMN, KEYED) \
    COLUMN(int, id)                                        \
    COLUMN(DbString, name)                                 \
    COLUMN(DbString, conference_id)                        \
    COLUMN(int, default_names)                             \
    COLUMN(DbString, raza)
    // clang-format on
    VANTARO_COLUMNS(VANTARO_COLUMNS_CCeo_List_Countries)
};
using CCeo_List_CountriesPtr = std::shared_ptr<CCeo_List_Countries>;

class CCeo_List_CountriesDAO : public TableAccess<CCeo_List_Countries> {};

}  // namespace DB
