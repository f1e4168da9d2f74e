#pragma once

#include <memory>

#include "data/store/row.h"
#include "data/store/table_access.h"

namespace DB {

// A country: its name key, conference, name-list source and morph region.
class CCeo_List_Countries : public DAORow<CCeo_List_Countries> {
  public:
    static constexpr const char* kTableName = "Ceo_List_Countries";
    int id = 0;
    DbString name;
    DbString conference_id;
    int default_names = 0;
    DbString raza;

    static const ColumnList<CCeo_List_Countries>& columns() {
        static const ColumnList<CCeo_List_Countries> list{
            {"id", &CCeo_List_Countries::id},
            {"name", &CCeo_List_Countries::name},
            {"conference_id", &CCeo_List_Countries::conference_id},
            {"default_names", &CCeo_List_Countries::default_names},
            {"raza", &CCeo_List_Countries::raza}};
        return list;
    }
};
using CCeo_List_CountriesPtr = std::shared_ptr<CCeo_List_Countries>;

class CCeo_List_CountriesDAO : public TableAccess<CCeo_List_Countries> {};

}  // namespace DB
